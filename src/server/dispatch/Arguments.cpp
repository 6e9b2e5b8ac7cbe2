/*
 * Parses a request body once and hands out its values by name and type, throwing a Refusal for
 * what does not fit. The getters all go through Require, directly or by way of another getter, and
 * add their own limits on size or range. The references that Object and Array return point into
 * this object and must not outlive it.
 */
#include "server/dispatch/Arguments.h"

#include "server/dispatch/Refusal.h"

#include <fmt/format.h>

namespace plinkary::server {
namespace {

void CheckSize(const char* name, std::size_t size, std::size_t limit, const char* unit) {
    if (size > limit) {
        throw Refusal::TooLarge(fmt::format("\"{}\" may have at most {} {}", name, limit, unit));
    }
}

} // namespace

// Text that does not parse becomes null, which is no object, so broken JSON and a body such as [1]
// meet the same refusal.
Arguments::Arguments(std::string_view body) : _values(TryParseJson(body).value_or(Json())) {
    if (!_values.is_object()) {
        throw Refusal::Malformed("The body must be a JSON object");
    }
}

std::string Arguments::Text(const char* name, std::size_t maxBytes) const {
    auto text = Require(name, &Json::is_string, "a text").get<std::string>();
    // The limit counts bytes, not characters: 200 letters "é" take 400 bytes in UTF-8 and exceed
    // the default of 256.
    CheckSize(name, text.size(), maxBytes, "bytes");
    return text;
}

std::string Arguments::NonEmptyText(const char* name, std::size_t maxBytes) const {
    std::string text = Text(name, maxBytes);
    if (text.empty()) {
        throw Refusal::Malformed(fmt::format("\"{}\" must not be empty", name));
    }
    return text;
}

std::vector<std::string> Arguments::Texts(const char* name, std::size_t maxCount) const {
    const Json& texts = Array(name, maxCount);
    if (!std::all_of(texts.begin(), texts.end(), std::mem_fn(&Json::is_string))) {
        throw Refusal::Malformed(fmt::format("\"{}\" must hold only texts", name));
    }
    return texts.get<std::vector<std::string>>();
}

bool Arguments::Flag(const char* name) const {
    return Require(name, &Json::is_boolean, "true or false").get<bool>();
}

std::int64_t Arguments::Integer(const char* name, std::int64_t min, std::int64_t max) const {
    const Json& value = Require(name, &Json::is_number_integer, "a whole number");
    const auto number = value.get<std::int64_t>();
    // JSON numbers above the signed range are held as unsigned, and reading them as int64 wraps:
    // 18446744073709551615 turns into -1. Without this test it would pass as -1 wherever the range
    // allows that.
    const bool wrapped = value.is_number_unsigned() && number < 0;
    if (wrapped || number < min || number > max) {
        throw Refusal::Malformed(fmt::format("\"{}\" must be between {} and {}", name, min, max));
    }
    return number;
}

const Json& Arguments::Object(const char* name) const {
    return Require(name, &Json::is_object, "an object");
}

std::string Arguments::Document(const char* name, std::size_t maxBytes) const {
    std::string text = Object(name).dump();
    // Measured on the text to be stored, so white space between the values in the request does not
    // count.
    CheckSize(name, text.size(), maxBytes, "bytes");
    return text;
}

const Json& Arguments::Array(const char* name, std::size_t maxCount) const {
    const Json& array = Require(name, &Json::is_array, "a list");
    CheckSize(name, array.size(), maxCount, "entries");
    return array;
}

// The type test is passed in as a pointer to one of Json's own member functions, so one check
// serves all getters. A missing argument is refused in the same words as a mistyped one.
const Json& Arguments::Require(const char* name, bool (Json::*hasType)() const noexcept, const char* type) const {
    const auto found = _values.find(name);
    if (found == _values.end() || !((*found).*hasType)()) {
        throw Refusal::Malformed(fmt::format("\"{}\" must be {}", name, type));
    }
    return *found;
}

} // namespace plinkary::server
