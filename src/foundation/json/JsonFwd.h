#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>

namespace plinkary {

/// A JSON value whose objects keep their member order. Include Json.h to look inside one.
using Json = nlohmann::ordered_json;

/// Text that is not JSON, or JSON that does not fit its record. The message gives the place, never the content.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The deepest nesting that is read or written; anything deeper could exhaust the stack.
inline constexpr int MaxJsonDepth = 64;

} // namespace plinkary
