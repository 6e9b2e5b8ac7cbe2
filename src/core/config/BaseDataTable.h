#pragma once

#include "core/config/BaseRecord.h"

namespace plinkary {

/// The base of every configuration table. The virtual functions are hooks for authoring tools.
struct BaseDataTable {
    BaseDataTable() = default;
    BaseDataTable(const BaseDataTable&) = default;
    BaseDataTable& operator=(const BaseDataTable&) = default;
    virtual ~BaseDataTable() = default;

    /// Whether the records are stored inside the table rather than each in a file of its own.
    virtual bool NestedRecord() const { return true; }
    virtual void OnDeleteItem(const BaseRecord& /*item*/) {}
    virtual void OnLoaded() {}
    virtual void OnSave() {}

    std::string id;
    std::string name;

    PV_RECORD(BaseDataTable, (), name)
    PV_RECORD_TRAITS(DataAsset)
};

} // namespace plinkary
