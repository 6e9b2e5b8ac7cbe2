/*
 * Stores header fields in a list and finds them by a linear, case-blind search, and cuts the path
 * out of a request's address. Setting a field removes its earlier namesake first, so a name occurs
 * at most once.
 */
#include "foundation/net/HttpMessage.h"

#include <algorithm>
#include <cctype>

namespace plinkary {
namespace {

bool SameName(std::string_view left, std::string_view right) {
    // The parameters are unsigned because tolower is undefined for negative values other than EOF.
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

void HttpHeaders::Set(std::string name, std::string value) {
    std::erase_if(_fields, [&](const Field& field) { return SameName(field.first, name); });
    _fields.emplace_back(std::move(name), std::move(value));
}

std::string HttpHeaders::Get(std::string_view name) const {
    const auto found = std::ranges::find_if(_fields, [&](const Field& field) { return SameName(field.first, name); });
    return found == _fields.end() ? std::string{} : found->second;
}

std::string_view HttpRequest::Path() const {
    constexpr std::string_view schemeEnd = "://";
    const auto address = std::string_view{url}.substr(0, url.find_first_of("?#"));
    const auto scheme = address.find(schemeEnd);
    if (address.starts_with('/') || scheme == std::string_view::npos) {
        return address;
    }
    const auto path = address.find('/', scheme + schemeEnd.size());
    return path == std::string_view::npos ? "/" : address.substr(path);
}

} // namespace plinkary
