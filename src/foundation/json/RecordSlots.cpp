/*
 * Manages a run-time list of records as two vectors matched by index: the layout, with each slot's
 * key, type and codec functions, and the type-erased records. Lookups turn a key or C++ type into
 * an index, which the other calls take. The layout's function pointers then do the typed work, so
 * nothing here needs the records' C++ types.
 */
#include "foundation/json/RecordSlots.h"

#include "foundation/json/Serializer.h"

namespace plinkary {

// `_layout` is declared before `_records`, so it is already filled when its size is read; the
// parameter has been moved from by then.
RecordSlots::RecordSlots(std::vector<RecordSlot> layout) : _layout(std::move(layout)), _records(_layout.size()) {}

std::optional<std::size_t> RecordSlots::IndexOf(std::string_view key) const {
    for (std::size_t index = 0; index < Size(); ++index) {
        if (_layout[index].key == key) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> RecordSlots::IndexOf(const std::type_info& type) const {
    for (std::size_t index = 0; index < Size(); ++index) {
        if (*_layout[index].type->typeInfo == type) {
            return index;
        }
    }
    return std::nullopt;
}

void RecordSlots::Create(std::size_t index) {
    const RecordType& type = *Slot(index).type;
    if (!type.create) {
        throw JsonError(std::string(type.name) + " cannot be created");
    }
    At(index) = type.create();
}

std::string RecordSlots::Write(std::size_t index, const JsonOptions& options) const {
    return JsonSource{&At(index), Slot(index).member.write}.ToText(options);
}

void RecordSlots::Read(std::size_t index, std::string_view text, const JsonOptions& options) {
    JsonTarget{&At(index), Slot(index).member.read}.FromText(text, options);
}

void RecordSlots::Populate(std::size_t index, std::string_view text, const JsonOptions& options) {
    // `fill` must convert to a plain function pointer and so cannot capture; the record and its
    // type travel together through the target pointer.
    AnyRecord record{At(index), Slot(index).type};
    if (!record.object) {
        throw JsonError("There is no " + Slot(index).key + " to populate");
    }
    const auto fill = [](void* target, const JsonReader& reader) {
        const auto& [object, type] = *static_cast<AnyRecord*>(target);
        reader.Record(*type, object.get());
    };
    JsonTarget{&record, fill, /*replaceObjects=*/true}.FromText(text, options);
}

std::shared_ptr<void> RecordSlots::Cast(std::size_t index, const std::type_info& type) const {
    const std::shared_ptr<void>& record = At(index);
    void* address = record ? Slot(index).type->Upcast(record.get(), type) : nullptr;
    // Shares ownership with the slot but points at the base part, whose address may differ from
    // the record's.
    return address ? std::shared_ptr<void>(record, address) : nullptr;
}

} // namespace plinkary
