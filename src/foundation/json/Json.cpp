/*
 * Parses and prints JSON, and reads members with a fallback in place of an error. ParseJson feeds
 * the library's parser events to a TreeBuilder, which collects each open container's keys and
 * values and passes the finished container to its parent. Malformed or too deeply nested text ends
 * in a JsonError, which TryParseJson turns into no value. The typed readers all go through
 * JsonMember, so a missing member and one of the wrong type are treated alike.
 */
#include "foundation/json/Json.h"

#include <algorithm>
#include <iterator>

namespace plinkary {
namespace {

/// Builds a value from the parser's events and stops at the depth limit. An object's members are gathered aside,
/// because growing an ordered object copies every value that it already holds.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    // Moves the value out, so a builder serves for one document.
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }

    // The value follows in a later event, and a nested one is added only when it closes. By the
    // end of the object, keys and values match by index.
    bool key(string_t& name) override {
        _open[_depth - 1].keys.push_back(std::move(name));
        return true;
    }

    bool end_array() override {
        // The depth has already dropped, so Add below reaches the parent. Add never grows `_open`,
        // which keeps this reference valid.
        Container& container = Close();
        // Moves the elements and not the vector, so that the container keeps its capacity for the
        // next array or object at this depth.
        Json::array_t values(std::make_move_iterator(container.values.begin()),
                             std::make_move_iterator(container.values.end()));
        container.values.clear();
        return Add(std::move(values));
    }

    bool end_object() override {
        Container& container = Close();
        const std::size_t count = container.keys.size();
        Json::object_t members;
        // More than speed: `byKey` holds pointers to the members and views of their keys, which a
        // reallocation would leave dangling.
        members.reserve(count);
        // Most objects have a handful of members, which a scan finds sooner than an index that has to be built.
        const bool indexed = count > 8;
        std::map<std::string_view, Json*> byKey;
        for (std::size_t i = 0; i < count; ++i) {
            // A repeated key keeps its first position and takes its last value:
            // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
            Json* slot = nullptr;
            if (indexed) {
                const auto found = byKey.find(container.keys[i]);
                slot = found == byKey.end() ? nullptr : found->second;
            } else {
                const auto found = std::ranges::find(members, container.keys[i], &Json::object_t::value_type::first);
                slot = found == members.end() ? nullptr : &found->second;
            }
            if (!slot) {
                auto& member = members.emplace_back(std::move(container.keys[i]), nullptr);
                slot = &member.second;
                if (indexed) {
                    byKey.emplace(member.first, slot);
                }
            }
            *slot = std::move(container.values[i]);
        }
        container.keys.clear();
        container.values.clear();
        return Add(std::move(members));
    }

    // Throws instead of returning false, so the parser's own result need not be checked.
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw JsonError("Malformed JSON at byte " + std::to_string(position));
    }

private:
    struct Container {
        std::vector<std::string> keys;
        Json::array_t values;
    };

    bool Open() {
        if (_depth >= static_cast<std::size_t>(MaxJsonDepth)) {
            throw JsonError("JSON is nested too deeply");
        }
        // Adds a container only when the depth is greater than any before; otherwise the emptied
        // one from an earlier sibling is used again.
        if (_depth == _open.size()) {
            _open.emplace_back();
        }
        ++_depth;
        return true;
    }

    /// The innermost container, emptied by the caller once its values are taken.
    Container& Close() { return _open[--_depth]; }

    // At depth 0 the value is the whole document. For [1,[2]], 2 goes to the inner container, the
    // closed inner array to the outer one, and the closed outer array to `_result`.
    template <class Value>
    bool Add(Value&& value) {
        (_depth == 0 ? _result : _open[_depth - 1].values.emplace_back()) = std::forward<Value>(value);
        return true;
    }

    /// The open containers, and those above them kept for their capacity: most objects are alike in size.
    std::vector<Container> _open;
    // The number of containers open now, which may be less than `_open.size()`; the innermost is
    // at `_depth - 1`.
    std::size_t _depth = 0;
    Json _result;
};

} // namespace

Json ParseJson(std::string_view text) {
    TreeBuilder builder;
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.TakeResult();
}

// The text "null" parses to an optional that holds a JSON null, unlike the empty optional of a
// failure.
std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return std::make_optional(ParseJson(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string DumpJson(const Json& value, bool indented) {
    // An indent of -1 prints on one line. Invalid UTF-8 becomes the replacement character, where
    // the library's default would throw.
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

const Json& JsonMember(const Json& object, std::string_view key) {
    // Static, so that the reference returned for an absent member stays valid. find gives end()
    // for a value that is no object, which covers that case too.
    static const Json absent;
    const auto member = object.find(key);
    return member == object.end() ? absent : *member;
}

std::string JsonString(const Json& object, std::string_view key, std::string_view fallback) {
    const Json& member = JsonMember(object, key);
    return member.is_string() ? member.get<std::string>() : std::string(fallback);
}

std::int64_t JsonInteger(const Json& object, std::string_view key, std::int64_t fallback) {
    const Json& member = JsonMember(object, key);
    // Unsigned comes first because is_number_integer is true for unsigned numbers as well.
    // 9223372036854775808 is one too large and gives the fallback, as does 1e30, whose conversion
    // would be undefined; 2.9 is cut to 2.
    const bool fits = member.is_number_unsigned() ? member.get<std::uint64_t>() <= INT64_MAX
                                                  : member.is_number_integer() ||
                                                        (member.is_number() && std::abs(member.get<double>()) < 0x1p63);
    return fits ? member.get<std::int64_t>() : fallback;
}

// Integers are accepted too; beyond 2^53 they may be rounded.
double JsonNumber(const Json& object, std::string_view key, double fallback) {
    const Json& member = JsonMember(object, key);
    return member.is_number() ? member.get<double>() : fallback;
}

// No conversion: 1 or "true" gives the fallback.
bool JsonBool(const Json& object, std::string_view key, bool fallback) {
    const Json& member = JsonMember(object, key);
    return member.is_boolean() ? member.get<bool>() : fallback;
}

} // namespace plinkary
