/*
 * Writes JSON either into a `Json` value or straight into text, through writers that each stand
 * for one place in the document. Elements and members are child writers one level deeper, and
 * records are written by walking their registered descriptors, base parts first. In text form the
 * writers share one `JsonText`, whose closers and pending flag decide which place may write next.
 * A child left open or empty is therefore settled when its next sibling begins or when the
 * document is finished. The options and the ids of shared records are common to the whole
 * document.
 */
#include "foundation/json/JsonWriter.h"

#include "foundation/json/Json.h"
#include "foundation/json/RecordSlots.h"
#include "foundation/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace plinkary {
namespace {

// Gives an upper bound, good enough for reserving: slots count even if they are not in JSON, and
// members that are later filtered out or dropped as null count too. Each base's accessors need the
// address of their own part, hence the upcast.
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

/// The length of the well-formed UTF-8 sequence that begins at `at`; 0 when none does.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms and leads above F4 would pass U+10FFFF, so they
    // end at 0, as does a stray continuation byte such as 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would be an overlong form; after ED, one above 9F would
        // be a surrogate.
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same idea for four bytes: F0 needs at least 90 to avoid an overlong form, and F4 at
        // most 8F to stay within U+10FFFF.
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    // The size is tested first, so the second byte is not read past the end. E2 82 AC passes with
    // length 3; cut off after 82, only two bytes remain and the result is 0.
    if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t index = at + 2; index < at + length; ++index) {
        if ((byte(index) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

/// Whether any of eight bytes needs more than a copy: a control character, a quote, a backslash or a part of a longer
/// UTF-8 sequence. A borrow between bytes only follows a byte that is found anyway.
bool NeedsCare(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = ones * 0x80;
    // Sets the high bit of a zero byte: 0x00 - 0x01 wraps to 0xFF and ~0x00 keeps it. The XOR with
    // 0x22 turns a quote into such a zero byte; the other bits are masked off by `highs`.
    const auto hasZero = [](std::uint64_t word) { return (word - ones) & ~word; };
    return ((bytes - ones * 0x20) | hasZero(bytes ^ (ones * '"')) | hasZero(bytes ^ (ones * '\\')) | bytes) & highs;
}

constexpr bool IsPlain(unsigned char character) {
    return character >= 0x20 && character < 0x80 && character != '"' && character != '\\';
}

/// How far the text goes without a byte that needs care: most texts go to their end, most of them eight bytes at a
/// time.
std::size_t PlainPart(std::string_view text) {
    std::size_t index = 0;
    // The word that needs care is not skipped: the byte loop below finds the exact place in it,
    // and also walks a tail shorter than eight bytes. Twelve plain characters take one word and
    // four single steps.
    for (std::uint64_t word = 0; text.size() - index >= sizeof word; index += sizeof word) {
        std::memcpy(&word, text.data() + index, sizeof word);
        if (NeedsCare(word)) {
            break;
        }
    }
    while (index < text.size() && IsPlain(static_cast<unsigned char>(text[index]))) {
        ++index;
    }
    return index;
}

void AppendEscape(std::string& out, unsigned char character) {
    static constexpr std::pair<char, std::string_view> named[] = {
        {'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\t', "\\t"}, {'\n', "\\n"}, {'\f', "\\f"}, {'\r', "\\r"}};
    if (const auto* escape =
            std::ranges::find(named, static_cast<char>(character), &std::pair<char, std::string_view>::first);
        escape != std::end(named)) {
        out += escape->second;
        return;
    }
    constexpr std::string_view digits = "0123456789abcdef";
    out += "\\u00";
    out += digits[character >> 4];
    out += digits[character & 0xF];
}

/// In quotes, escaped as the dump escapes it.
void AppendQuoted(std::string& out, std::string_view text) {
    std::size_t index = PlainPart(text);
    // Remembered before the opening quote, so that text found later not to be UTF-8 can be taken
    // back whole.
    const std::size_t begin = out.size();
    out += '"';
    if (index == text.size()) {
        out += text;
        out += '"';
        return;
    }
    // Everything before `copied` is already in `out`; plain runs and valid UTF-8 wait and are
    // appended together. For a"b the quote at index 1 flushes a, adds \" and sets `copied` to 2,
    // and the b follows after the loop.
    std::size_t copied = 0;
    while (index < text.size()) {
        const auto character = static_cast<unsigned char>(text[index]);
        if (IsPlain(character)) {
            index += PlainPart(text.substr(index));
            continue;
        }
        if (character >= 0x80) {
            if (const std::size_t length = SequenceLength(text, index)) {
                index += length;
                continue;
            }
            // Not UTF-8: the dump's own replacement of what it cannot read.
            out.resize(begin);
            out += DumpJson(Json(std::string(text)));
            return;
        }
        out.append(text.substr(copied, index - copied));
        AppendEscape(out, character);
        copied = ++index;
    }
    out.append(text.substr(copied));
    out += '"';
}

template <class Number>
void AppendNumber(std::string& out, Number value) {
    // The longest 64-bit integers take 20 characters, sign included, so the conversion cannot run
    // out of room and its error code needs no check.
    char digits[24];
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

} // namespace

JsonWriter::JsonWriter(Json& target, Document& document, int depth)
    : _target(&target), _document(document), _depth(depth) {
    // Each child is built with a depth one greater than its parent's, so an object that contains
    // itself ends here instead of exhausting the stack.
    if (depth >= MaxJsonDepth) {
        throw JsonError("The value is nested too deeply, or contains itself");
    }
}

JsonWriter::JsonWriter(JsonText& target, Document& document) : JsonWriter(target, document, 0) {}

JsonWriter::JsonWriter(JsonText& target, Document& document, int depth)
    : _text(&target), _document(document), _depth(depth) {
    if (depth >= MaxJsonDepth) {
        throw JsonError("The value is nested too deeply, or contains itself");
    }
}

std::string& JsonWriter::BeginValue() {
    // A place at depth d lies inside exactly d open brackets. Fewer or more closers mean that its
    // container has been closed or that something deeper is still open.
    if (!_text->pending || _text->closers.size() != static_cast<std::size_t>(_depth)) {
        throw std::logic_error("A place in a JSON text was written twice, or after the next one");
    }
    _text->pending = false;
    return _text->out;
}

// The null comes first because the empty place lies in the innermost bracket. With closers "}]",
// Settle(1) appends ] and leaves the object open.
void JsonWriter::Settle(std::size_t depth) {
    if (std::exchange(_text->pending, false)) {
        _text->out += "null";
    }
    while (_text->closers.size() > depth) {
        _text->out += _text->closers.back();
        _text->closers.pop_back();
    }
}

std::string& JsonWriter::BeginChild(char closer) {
    const auto depth = static_cast<std::size_t>(_depth) + 1;
    // Finishes the previous sibling, including whatever it left open, before the comma of the next
    // one is written.
    Settle(depth);
    std::string& out = _text->out;
    if (_text->closers.size() != depth || _text->closers.back() != closer) {
        throw std::logic_error(closer == '}' ? "A member of a JSON text outside an object"
                                             : "An element of a JSON text outside an array");
    }
    _memberBegin = out.size();
    // A finished value cannot end in an opening bracket, as strings end with their quote, so one
    // at the end means that this is the first child.
    if (out.back() != '{' && out.back() != '[') {
        out += ',';
    }
    return out;
}

// A document to which nothing was written becomes null. A `Json` target needs no closing.
void JsonWriter::Finish() {
    if (_text) {
        Settle(0);
    }
}

void JsonWriter::Null() {
    if (_text) {
        BeginValue() += "null";
    } else {
        *_target = nullptr;
    }
}

void JsonWriter::Bool(bool value) {
    if (_text) {
        BeginValue() += value ? "true" : "false";
    } else {
        *_target = value;
    }
}

void JsonWriter::Integer(std::int64_t value) {
    if (_text) {
        AppendNumber(BeginValue(), value);
    } else {
        *_target = value;
    }
}

void JsonWriter::Unsigned(std::uint64_t value) {
    if (_text) {
        AppendNumber(BeginValue(), value);
    } else {
        *_target = value;
    }
}

void JsonWriter::Number(double value) {
    // JSON has no infinity or NaN, so these go out as quoted text.
    if (!std::isfinite(value)) {
        Text(FormatNumber(value));
    } else if (_text) {
        // The dump's own shortest form, which reads back the same.
        char digits[64];
        const char* const end = nlohmann::detail::to_chars(std::begin(digits), std::end(digits), value);
        BeginValue().append(digits, static_cast<std::size_t>(end - digits));
    } else {
        *_target = value;
    }
}

void JsonWriter::Text(std::string_view value) {
    if (_text) {
        AppendQuoted(BeginValue(), value);
    } else {
        *_target = value;
    }
}

void JsonWriter::Value(const Json& value) {
    if (_text) {
        BeginValue() += DumpJson(value);
    } else {
        *_target = value;
    }
}

void JsonWriter::EnumByName(std::int64_t value, EnumEntries entries) {
    const auto name = FindEnumName(entries, value);
    name ? Text(*name) : Integer(value);
}

void JsonWriter::BeginArray() {
    if (_text) {
        BeginValue() += '[';
        // The extra closer is what lets the children, one level deeper, pass the depth check in
        // BeginValue.
        _text->closers += ']';
    } else {
        *_target = Json::array();
    }
}

JsonWriter JsonWriter::Element() {
    if (_text) {
        BeginChild(']');
        // Set only after BeginChild, whose Settle would otherwise take the flag for an empty
        // sibling and write null.
        _text->pending = true;
        return {*_text, _document, _depth + 1};
    }
    // The child points into the array, and a later element may move the storage; that is why a
    // child must be finished before the next begins.
    return {_target->emplace_back(), _document, _depth + 1};
}

void JsonWriter::BeginObject(std::size_t capacity) {
    if (_text) {
        BeginValue() += '{';
        _text->closers += '}';
    } else {
        *_target = Json::object();
        _target->get_ref<Json::object_t&>().reserve(capacity);
    }
}

JsonWriter JsonWriter::Member(std::string_view key) {
    if (!_text) {
        return {_target->get_ref<Json::object_t&>().emplace_back(key, nullptr).second, _document, _depth + 1};
    }
    std::string& out = BeginChild('}');
    AppendQuoted(out, key);
    out += ':';
    // If `out` holds {"a":1 and the key is b, the member begins at 6, at its comma, and its value
    // at 11. DropLastMemberIfNull relies on both.
    _valueBegin = out.size();
    if (_text->outerMembers && _depth == 0) {
        _text->outerMembers->push_back({std::string(key), _memberBegin, _valueBegin});
    }
    _text->pending = true;
    return {*_text, _document, _depth + 1};
}

void JsonWriter::Record(const RecordView& record) {
    WriteRecord(record, {});
}

void JsonWriter::SharedRecord(const RecordView& record) {
    if (!Options().preserveReferences) {
        WriteRecord(record, {});
        return;
    }
    // The id is entered before the record is written, so a cycle back to the object finds it and
    // becomes a "$ref". Ids count up from "1", and the map's entries stay in place while nested
    // records add theirs.
    const auto [entry, isNew] = _document.ids.try_emplace(record.object, std::to_string(_document.ids.size() + 1));
    if (isNew) {
        WriteRecord(record, entry->second);
    } else {
        BeginObject();
        Member("$ref").Text(entry->second);
    }
}

void JsonWriter::WriteRecord(const RecordView& record, std::string_view id) {
    // The actual type decides which members are written; the declared type only matters for
    // whether a tag is needed.
    const RecordType& type = RecordRegistry::TypeOf(record.actualType, record.declaredType);
    // Only a value needs its room reserved.
    BeginObject(_target ? CountMembers(type, const_cast<void*>(record.object)) + 2 : 0);
    if (!id.empty()) {
        Member("$id").Text(id);
    }
    if (type.Has(RecordTrait::AlwaysTagged)) {
        Member("$type").Text(RecordRegistry::TagOf(type));
    } else if (&type != &record.declaredType && Options().typeNames && (_depth > 0 || Options().tagRoot)) {
        Member("$type").Text(RecordRegistry::TagOf(type) + ", " + std::string(TypeTagModule));
    }
    WriteMembers(type, record.object, type.traits);
}

// `ownerTraits` are those of the whole record's type and pass unchanged through the bases, so
// inherited members are filtered by the record being written, not by the base that lists them.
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
        // Slots bring their own key and member descriptor, and the slot itself, not the record, is
        // the owner passed to the accessor.
        const RecordSlots& slots = member.slots(address);
        for (std::size_t index = 0; index < slots.Size(); ++index) {
            if (slots.Slot(index).inJson) {
                write(slots.Slot(index).key, slots.Slot(index).member, &slots.At(index));
            }
        }
    }
}

void JsonWriter::DropLastMemberIfNull() {
    if (!Options().omitNulls) {
        return;
    }
    if (!_text) {
        auto& members = _target->get_ref<Json::object_t&>();
        if (members.back().second.is_null()) {
            members.pop_back();
        }
        return;
    }
    // Closes the member's value first, so that the comparison sees all of it; a member whose codec
    // wrote nothing has become null by then.
    Settle(static_cast<std::size_t>(_depth) + 1);
    // The text "null" carries quotes and so does not match. Cutting at the member's start takes
    // its comma along: {"a":1,"b":null goes back to {"a":1, ready for the next member.
    if (_text->out.compare(_valueBegin, std::string::npos, "null") == 0) {
        _text->out.resize(_memberBegin);
        if (_text->outerMembers && _depth == 0) {
            _text->outerMembers->pop_back();
        }
    }
}

} // namespace plinkary
