#pragma once

#include "foundation/json/Json.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace plinkary::server {

/// The arguments of a call. Asking for one that is missing, mistyped or too large refuses the call, by name.
class Arguments {
public:
    static constexpr std::size_t shortText = 256;
    static constexpr std::size_t smallDocument = 16 * 1024;

    explicit Arguments(std::string_view body);

    std::string Text(const char* name, std::size_t maxBytes = shortText) const;
    std::string NonEmptyText(const char* name, std::size_t maxBytes = shortText) const;
    std::vector<std::string> Texts(const char* name, std::size_t maxCount) const;
    bool Flag(const char* name) const;
    std::int64_t Integer(const char* name, std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                         std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;

    const Json& Object(const char* name) const;
    /// An object that the server keeps without looking inside, as the text to store.
    std::string Document(const char* name, std::size_t maxBytes = smallDocument) const;
    const Json& Array(const char* name, std::size_t maxCount) const;

private:
    const Json& Require(const char* name, bool (Json::*hasType)() const noexcept, const char* type) const;

    Json _values;
};

} // namespace plinkary::server
