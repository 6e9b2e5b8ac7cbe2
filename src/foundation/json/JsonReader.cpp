/*
 * Fills records from a parsed JSON tree, guided by the member tables of their RecordType. A reader
 * is a light view of one value: children are made on the fly, share the document's options and
 * references, and point back to their parent so that an error can spell its path. Record walks the
 * JSON's members and ReadInto hands each to the codec of the member it matches, while SharedRecord
 * first settles which object and which type to fill. Unless the options are strict, values of a
 * neighbouring kind are converted instead of refused.
 */
#include "foundation/json/JsonReader.h"

#include "foundation/json/Json.h"
#include "foundation/json/RecordSlots.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"

#include <cmath>

namespace plinkary {
namespace {

const std::string& StringOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

/// "$id" and "$ref" may be written as texts or as numbers.
std::string ReferenceName(const Json& object, std::string_view key) {
    const Json& name = JsonMember(object, key);
    return name.is_number() ? DumpJson(name) : JsonString(object, key);
}

bool HasMember(const RecordType& type, std::string_view key) {
    return std::ranges::any_of(type.members, [&](const RecordMember& member) { return member.key == key; }) ||
           std::ranges::any_of(type.bases, [&](const RecordType::Base& base) { return HasMember(*base.type, key); });
}

// Gives a value only when it converts to int64 without loss: 3.0 gives 3, while 3.5, NaN, infinity
// and 2^63 give nothing. The checks come first because a double outside the range has no defined
// conversion and a large unsigned number would wrap to a negative one.
std::optional<std::int64_t> WholeNumber(const Json& value) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) {
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number != std::trunc(number) || std::abs(number) >= 0x1p63) {
            return std::nullopt;
        }
    }
    return value.is_number() ? std::optional(value.get<std::int64_t>()) : std::nullopt;
}

} // namespace

JsonReader::JsonReader(const Json& value, Document& document) : _value(value), _document(document) {}

JsonReader::JsonReader(const Json& value, const JsonReader& parent, std::string_view key, std::size_t index)
    : _value(value), _document(parent._document), _parent(&parent), _key(key), _index(index) {}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError((_parent ? Path() : "JSON") + ": " + std::string(problem));
}

// Builds the path from the root down by asking each parent first. The root adds nothing, a member
// its key and an element its index, so the count in the third entry of items gives items[2].count.
std::string JsonReader::Path() const {
    if (!_parent) {
        return "";
    }
    const std::string above = _parent->Path();
    if (_index != NoIndex) {
        return above + "[" + std::to_string(_index) + "]";
    }
    return above + (above.empty() ? "" : ".") + std::string(_key);
}

bool JsonReader::IsNull() const {
    return _value.is_null();
}

bool JsonReader::IsText() const {
    return _value.is_string();
}

bool JsonReader::Bool() const {
    if (_value.is_boolean()) {
        return _value.get<bool>();
    }
    if (!Options().strict) {
        if (IsNull() || _value.is_number()) {
            return Number() != 0;
        }
        if (const auto flag = IsText() ? ParseBool(StringOf(_value)) : std::nullopt) {
            return *flag;
        }
    }
    Fail("expected true or false");
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    auto value = WholeNumber(_value);
    if (!value && !Options().strict) {
        value = IsNull() ? 0 : IsText() ? ParseInt64(StringOf(_value)) : std::nullopt;
    }
    if (!value) {
        Fail("expected a whole number");
    }
    if (*value < min || *value > max) {
        Fail("the number is out of range");
    }
    return *value;
}

std::uint64_t JsonReader::Unsigned() const {
    // Only a number stored as unsigned can use the upper half of the range; everything else goes
    // through Integer and ends at INT64_MAX.
    return _value.is_number_unsigned() ? _value.get<std::uint64_t>() : static_cast<std::uint64_t>(Integer(0));
}

double JsonReader::Number() const {
    if (_value.is_number()) {
        return _value.get<double>();
    }
    if (!Options().strict && IsNull()) {
        return 0;
    }
    if (!Options().strict && IsText()) {
        // JSON has no numbers for NaN and the infinities, so they are recognised by the text that
        // FormatNumber gives them.
        for (const double special : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            if (StringOf(_value) == FormatNumber(special)) {
                return special;
            }
        }
        if (const auto number = ParseDouble(StringOf(_value))) {
            return *number;
        }
    }
    Fail("expected a number");
}

std::string JsonReader::Text() const {
    if (IsText() || IsNull()) {
        return IsNull() ? "" : StringOf(_value);
    }
    if (Options().strict || _value.is_structured()) {
        Fail("expected a text");
    }
    return DumpJson(_value);
}

std::int64_t JsonReader::Enum(EnumEntries entries) const {
    // A text that holds a number is not a name and goes on to Integer, which takes it unless the
    // options are strict.
    if (IsText() && !ParseInt64(StringOf(_value))) {
        if (const auto value = FindEnumValue(entries, StringOf(_value))) {
            return *value;
        }
        Fail("unknown name");
    }
    return Integer();
}

void JsonReader::CopyTo(Json& target) const {
    target = _value;
}

std::size_t JsonReader::ElementCount() const {
    if (!_value.is_array() && !IsNull()) {
        Fail("expected a list");
    }
    return _value.size();
}

JsonReader JsonReader::Element(std::size_t index) const {
    return {_value.at(index), *this, {}, index};
}

std::size_t JsonReader::MemberCount() const {
    if (!_value.is_object() && !IsNull()) {
        Fail("expected an object");
    }
    return _value.size();
}

JsonReader JsonReader::Member(std::size_t index) const {
    // An ordered object is a vector of pairs, so the index follows the document's order and costs
    // no search. Nothing is checked here: the index must be below MemberCount, which also rules
    // out null.
    const auto& [key, value] = _value.get_ref<const Json::object_t&>().data()[index];
    return {value, *this, key, NoIndex};
}

std::int64_t JsonReader::NumericKey(EnumEntries entries) const {
    if (const auto number = ParseInt64(_key)) {
        return *number;
    }
    if (const auto value = FindEnumValue(entries, _key)) {
        return *value;
    }
    Fail("unknown key");
}

void JsonReader::Record(const RecordType& type, void* object) const {
    for (std::size_t index = 0, count = MemberCount(); index < count; ++index) {
        const JsonReader member = Member(index);
        const std::string_view key = member.Key();
        const bool marker = key.starts_with('$') && (key == "$type" || key == "$id" || key == "$ref");
        // The exact spelling is tried through the type and all its bases before any other case is
        // considered, so two members that differ only in case each get their own key.
        if (marker || member.ReadInto(type, object, type.traits, false)) {
            continue;
        }
        // Without strict, a key that still matches nothing is dropped. With it, a plain "type" key
        // passes only when it names the very type being filled.
        if (!Options().strict) {
            member.ReadInto(type, object, type.traits, true);
        } else if (key != "type" || !member.IsText() || RecordRegistry::FindByTag(member.Text(), type) != &type) {
            member.Fail(std::string(type.name) + " has no such member");
        }
    }
    if (type.onDeserialized) {
        type.onDeserialized(object);
    }
}

// The owner's traits go down to the bases unchanged, so the filter judges the whole record and not
// the base that declares the member.
bool JsonReader::ReadInto(const RecordType& type, void* object, unsigned ownerTraits, bool anyCase) const {
    const auto isNamed = [&](std::string_view key) {
        return anyCase ? key.size() == _key.size() && EqualsNoCase(key, _key) : key == _key;
    };
    const auto read = [&](const RecordMember& member, void* owner) {
        if (member.read && member.Passes(Options().filter, ownerTraits)) {
            member.read(owner, *this);
        }
        // A member that the filter holds back still counts as found; otherwise strict reading
        // would report a known key as unknown.
        return true;
    };
    for (const RecordMember& member : type.members) {
        if (member.slots) {
            RecordSlots& slots = member.slots(object);
            for (std::size_t index = 0; index < slots.Size(); ++index) {
                if (slots.Slot(index).inJson && isNamed(slots.Slot(index).key)) {
                    return read(slots.Slot(index).member, &slots.At(index));
                }
            }
        } else if (isNamed(member.key)) {
            return read(member, object);
        }
    }
    return std::ranges::any_of(type.bases, [&](const RecordType::Base& base) {
        return ReadInto(*base.type, base.upcast(object), ownerTraits, anyCase);
    });
}

std::shared_ptr<void> JsonReader::SharedRecord(const RecordType& declaredType) const {
    if (IsNull()) {
        return nullptr;
    }
    try {
        const auto [object, type] = ReadSharedRecord(declaredType);
        // The result shares ownership of the whole object but points at its declared base, whose
        // address may differ.
        return {object, type->Upcast(object.get(), *declaredType.typeInfo)};
    } catch (const JsonError&) {
        if (Options().strict || !declaredType.Has(RecordTrait::NullWhenUnreadable)) {
            throw;
        }
        return nullptr;
    }
}

AnyRecord JsonReader::ReadSharedRecord(const RecordType& declaredType) const {
    const std::size_t memberCount = MemberCount();
    if (const std::string reference = ReferenceName(_value, "$ref"); !reference.empty()) {
        const auto known = _document.references.find(reference);
        if (known != _document.references.end()) {
            if (!known->second.type->DerivesFrom(declaredType)) {
                Fail("the reference does not name a " + std::string(declaredType.name));
            }
            return known->second;
        }
        // With other members beside the unknown reference there is still a record to build, so
        // lenient reading goes on.
        if (Options().strict || memberCount == 1) {
            Fail("the reference names nothing that has been read");
        }
    }
    const RecordType& type = ResolveTag(declaredType);
    if (!type.create) {
        Fail("expected a type tag naming a kind of " + std::string(declaredType.name));
    }
    AnyRecord record{type.create(), &type};
    // The id is registered before the members are read, so that a record nested inside can refer
    // back to this one. A repeated id names the latest record.
    if (const std::string id = ReferenceName(_value, "$id"); !id.empty()) {
        _document.references.insert_or_assign(id, record);
    }
    Record(type, record.object.get());
    return record;
}

const RecordType& JsonReader::ResolveTag(const RecordType& declaredType) const {
    std::string tag = JsonString(_value, "$type");
    if (tag.empty()) {
        // "type" stands in for the tag only in a family of subtypes, and only where it is not an ordinary member.
        tag = JsonString(_value, "type");
        if (tag.empty() || RecordRegistry::SubtypesOf(declaredType).empty()) {
            return declaredType;
        }
        // Where "type" is an ordinary member, a text that names no subtype is just data; where it
        // is not, the same text reaches the failure below.
        if (HasMember(declaredType, "type") && !RecordRegistry::FindByTag(tag, declaredType)) {
            return declaredType;
        }
    }
    const RecordType* type = RecordRegistry::FindByTag(tag, declaredType);
    if (!type) {
        Fail("the type tag names no kind of " + std::string(declaredType.name));
    }
    return *type;
}

} // namespace plinkary
