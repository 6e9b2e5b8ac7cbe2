/*
 * Fills save records on demand: a slot that is still null is read from its type's prototype JSON,
 * or else created by constructor, and later calls return that same object.
 */
#include "core/saves/ProfileData.h"

#include "core/saves/SaveLayout.h"

namespace plinkary {

std::shared_ptr<void> AbstractData::GetOrCreate(const std::type_info& type) {
    const auto index = _records.IndexOf(type);
    return index ? GetData(*index) : nullptr;
}

std::shared_ptr<void> AbstractData::GetData(std::size_t index) {
    if (!_records.At(index) && _prototypeData) {
        const auto prototype = _prototypeData->find(_records.Slot(index).type->name);
        if (prototype != _prototypeData->end()) {
            _records.Read(index, prototype->second);
        }
    }
    // Still null when there is no prototype for this type, or when reading it gave nothing.
    if (!_records.At(index)) {
        _records.Create(index);
    }
    return _records.At(index);
}

GlobalData::GlobalData() : AbstractData(SaveLayout::Current().globalRecords) {}

ProfileData::ProfileData() : AbstractData(SaveLayout::Current().profileRecords) {}

} // namespace plinkary
