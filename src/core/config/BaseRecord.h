#pragma once

#include "foundation/json/Record.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plinkary {

/// The base of every record held in a configuration table.
struct BaseRecord {
    BaseRecord() = default;
    BaseRecord(const BaseRecord&) = default;
    BaseRecord(BaseRecord&&) = default;
    BaseRecord& operator=(const BaseRecord&) = default;
    BaseRecord& operator=(BaseRecord&&) = default;
    virtual ~BaseRecord() = default;

    std::string id;
    /// The asset's own name. Only built-in records have one: the manifest and remote overrides do not carry it.
    std::string name;

    PV_RECORD(BaseRecord, (), id, name)
    PV_RECORD_TRAITS(DataAsset)
};

/// The first record with that id, or null. Empty entries are skipped.
template <class Record>
std::shared_ptr<Record> FindById(const std::vector<std::shared_ptr<Record>>& records, std::string_view id) {
    for (const auto& record : records) {
        if (record && record->id == id) {
            return record;
        }
    }
    return nullptr;
}

/// The same by the asset's name.
template <class Record>
std::shared_ptr<Record> FindByName(const std::vector<std::shared_ptr<Record>>& records, std::string_view name) {
    for (const auto& record : records) {
        if (record && record->name == name) {
            return record;
        }
    }
    return nullptr;
}

} // namespace plinkary
