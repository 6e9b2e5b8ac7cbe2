#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/json/RecordSlots.h"

#include <map>

namespace plinkary {

/// Default records as JSON text, by short type name.
using PrototypeData = std::map<std::string, std::string, std::less<>>;

/// A set of saved records, at most one of each listed type.
class AbstractData {
public:
    PV_RECORD(AbstractData, (), _records)

    /// The record, made from its prototype or else by its constructor when missing. Null for an unlisted type.
    template <class T>
    std::shared_ptr<T> GetData() {
        return std::static_pointer_cast<T>(GetOrCreate(typeid(T)));
    }

    /// The same, for the record of one slot.
    std::shared_ptr<void> GetData(std::size_t index);

    /// Null clears the record. An unlisted type is ignored.
    template <class T>
    void SetData(std::shared_ptr<T> record) {
        _records.Set(std::move(record));
    }

    /// Every listed record; those never loaded or asked for are null.
    RecordSlots& Records() { return _records; }
    const RecordSlots& Records() const { return _records; }

    void SetPrototypeData(std::shared_ptr<const PrototypeData> prototypes) { _prototypeData = std::move(prototypes); }

protected:
    explicit AbstractData(std::vector<RecordSlot> layout) : _records(std::move(layout)) {}

private:
    std::shared_ptr<void> GetOrCreate(const std::type_info& type);

    RecordSlots _records;
    std::shared_ptr<const PrototypeData> _prototypeData;
};

/// The records of this install.
class GlobalData final : public AbstractData {
public:
    PV_RECORD(GlobalData, (AbstractData))

    GlobalData();
};

/// The records of one player. The cloud copies are this object through a member filter.
class ProfileData final : public AbstractData {
public:
    PV_RECORD(ProfileData, (AbstractData), name)

    ProfileData();

    std::string name;
};

} // namespace plinkary
