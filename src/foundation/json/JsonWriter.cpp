#include "foundation/json/JsonWriter.h"

#include "foundation/json/Json.h"
#include "foundation/json/RecordSlots.h"
#include "foundation/text/Numbers.h"

#include <cmath>

namespace plinkary {
namespace {

constexpr std::string_view ModuleName = "PlinkaryVorn";

std::size_t CountMembers(const RecordType& type, void* object) {
    std::size_t count = 0;
    for (const RecordType::Base& base : type.bases) {
        count += CountMembers(*base.type, base.upcast(object));
    }
    for (const RecordMember& member : type.members) {
        count += member.slots ? member.slots(object).Size() : 1;
    }
    return count;
}

} // namespace

JsonWriter::JsonWriter(Json& target, Document& document, int depth)
    : _target(target), _document(document), _depth(depth) {
    if (depth >= MaxJsonDepth) {
        throw JsonError("The value is nested too deeply, or contains itself");
    }
}

void JsonWriter::Null() {
    _target = nullptr;
}

void JsonWriter::Bool(bool value) {
    _target = value;
}

void JsonWriter::Integer(std::int64_t value) {
    _target = value;
}

void JsonWriter::Unsigned(std::uint64_t value) {
    _target = value;
}

void JsonWriter::Number(double value) {
    _target = std::isfinite(value) ? Json(value) : Json(FormatNumber(value));
}

void JsonWriter::Text(std::string_view value) {
    _target = value;
}

void JsonWriter::Value(const Json& value) {
    _target = value;
}

void JsonWriter::EnumByName(std::int64_t value, EnumEntries entries) {
    const auto name = FindEnumName(entries, value);
    name ? Text(*name) : Integer(value);
}

void JsonWriter::BeginArray() {
    _target = Json::array();
}

JsonWriter JsonWriter::Element() {
    return {_target.emplace_back(), _document, _depth + 1};
}

void JsonWriter::BeginObject(std::size_t capacity) {
    _target = Json::object();
    _target.get_ref<Json::object_t&>().reserve(capacity);
}

JsonWriter JsonWriter::Member(std::string_view key) {
    return {_target.get_ref<Json::object_t&>().emplace_back(key, nullptr).second, _document, _depth + 1};
}

void JsonWriter::Record(const RecordView& record) {
    WriteRecord(record, {});
}

void JsonWriter::SharedRecord(const RecordView& record) {
    if (!Options().preserveReferences) {
        WriteRecord(record, {});
        return;
    }
    const auto [entry, isNew] = _document.ids.try_emplace(record.object, std::to_string(_document.ids.size() + 1));
    if (isNew) {
        WriteRecord(record, entry->second);
    } else {
        BeginObject();
        Member("$ref").Text(entry->second);
    }
}

void JsonWriter::WriteRecord(const RecordView& record, std::string_view id) {
    const RecordType& type = RecordRegistry::TypeOf(record.actualType, record.declaredType);
    BeginObject(CountMembers(type, const_cast<void*>(record.object)) + 2);
    if (!id.empty()) {
        Member("$id").Text(id);
    }
    if (type.Has(RecordTrait::AlwaysTagged)) {
        Member("$type").Text(RecordRegistry::TagOf(type));
    } else if (&type != &record.declaredType && Options().typeNames && (_depth > 0 || Options().tagRoot)) {
        Member("$type").Text(RecordRegistry::TagOf(type) + ", " + std::string(ModuleName));
    }
    WriteMembers(type, record.object, type.traits);
}

void JsonWriter::WriteMembers(const RecordType& type, const void* object, unsigned ownerTraits) {
    const auto write = [&](std::string_view key, const RecordMember& member, const void* owner) {
        if (member.Passes(Options().filter, ownerTraits)) {
            JsonWriter writer = Member(key);
            member.write(owner, writer);
            DropLastMemberIfNull();
        }
    };
    // The descriptor's accessors serve reading too, so they take mutable objects.
    void* address = const_cast<void*>(object);
    for (const RecordType::Base& base : type.bases) {
        WriteMembers(*base.type, base.upcast(address), ownerTraits);
    }
    for (const RecordMember& member : type.members) {
        if (!member.slots) {
            write(member.key, member, object);
            continue;
        }
        const RecordSlots& slots = member.slots(address);
        for (std::size_t index = 0; index < slots.Size(); ++index) {
            if (slots.Slot(index).inJson) {
                write(slots.Slot(index).key, slots.Slot(index).member, &slots.At(index));
            }
        }
    }
}

void JsonWriter::DropLastMemberIfNull() {
    auto& members = _target.get_ref<Json::object_t&>();
    if (Options().omitNulls && members.back().second.is_null()) {
        members.pop_back();
    }
}

} // namespace plinkary
