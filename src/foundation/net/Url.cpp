/*
 * Parses web addresses into a normal form, resolves links against them and writes them back as
 * text. Parsing is the single gate: it escapes loose characters, matches one strict pattern, then
 * fills in the default port and removes dot segments. Resolving only joins text and parses the
 * result again, so a resolved link obeys the same rules.
 */
#include "foundation/net/Url.h"

#include "foundation/Settings.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Regex.h"
#include "foundation/text/Strings.h"

#include <algorithm>

#include <arpa/inet.h>

namespace plinkary {
namespace {

int DefaultPort(std::string_view scheme) {
    return scheme == "https" ? 443 : 80;
}

/// Escapes the blanks and non-ASCII bytes that hand-written addresses often hold.
std::string EscapeLoose(std::string_view text) {
    std::string escaped;
    for (const char& c : text) {
        const bool isLoose = c == ' ' || static_cast<unsigned char>(c) >= 0x80;
        // Escapes byte by byte, so a two-byte UTF-8 character becomes two escapes. A '%' is left
        // alone, which keeps existing escapes from being encoded twice.
        escaped += isLoose ? PercentEncode({&c, 1}) : std::string(1, c);
    }
    return escaped;
}

// Expects a path that starts with '/'. "/a/b/../c" becomes "/a/c", and a ".." with nothing left to
// remove is dropped.
std::string WithoutDotSegments(std::string_view path) {
    const std::vector<std::string> segments = Split(path.substr(1), '/');
    std::vector<std::string> kept;
    for (const std::string& segment : segments) {
        if (segment != "." && segment != "..") {
            kept.push_back(segment);
            continue;
        }
        if (segment == ".." && !kept.empty()) {
            kept.pop_back();
        }
        // Compares addresses to recognise the last segment. A dot segment there names a directory,
        // so an empty segment keeps the closing slash: "/a/b/.." becomes "/a/".
        if (&segment == &segments.back()) {
            kept.emplace_back();
        }
    }
    return "/" + Join("/", kept);
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    static const Regex pattern(
        R"(^((?i)https?)://([A-Za-z0-9._-]+|\[[0-9A-Fa-f:.]+\])(?::([0-9]{1,5}))?(/[^?#]*)?(?:\?([^#]*))?(?:#(.*))?$)");
    const std::string address = EscapeLoose(Trim(text));
    // Runs after EscapeLoose, because where char is signed, a raw non-ASCII byte would be negative
    // and count as a control character.
    const auto isForbidden = [](char c) { return c < 0x20 || c == 0x7F || c == '\\'; };
    const auto match = std::ranges::any_of(address, isForbidden) ? std::nullopt : pattern.Match(address);
    if (!match) {
        return std::nullopt;
    }
    const auto& parts = match->groups;
    Url url{.scheme = ToLower(parts[1]), .host = ToLower(parts[2]), .query = parts[5], .fragment = parts[6]};
    // Without a port the group is empty and the scheme's default applies; an explicit 0 or 99999
    // is refused below.
    url.port = ParseInt(parts[3]).value_or(DefaultPort(url.scheme));
    url.path = parts[4].empty() ? "/" : WithoutDotSegments(parts[4]);
    return url.port >= 1 && url.port <= 65535 ? std::optional(url) : std::nullopt;
}

bool Url::IsFetchable(std::string_view text) {
    const auto url = Parse(text);
    return url && url->IsFetchable();
}

bool Url::IsLoopback() const {
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && host.starts_with("127."));
}

std::optional<Url> Url::Resolve(std::string_view reference) const {
    static const Regex hasScheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    // A reference with its own scheme stands alone, so "mailto:x" resolves to nothing.
    if (hasScheme.IsMatch(reference)) {
        return Parse(reference);
    }
    std::string base = Origin();
    if (reference.starts_with("//")) {
        base = scheme + ":";
    } else if (reference.empty() || reference.starts_with('#')) {
        base += PathAndQuery();
    } else if (reference.starts_with('?')) {
        base += path;
    } else if (!reference.starts_with('/')) {
        // Keeps the path through its last slash: "c" on "/a/b" gives "/a/c". Any ".." in the
        // reference is removed by the final Parse.
        base += path.substr(0, path.rfind('/') + 1);
    }
    return Parse(base.append(reference));
}

std::string Url::Origin() const {
    return scheme + "://" + host + (port == DefaultPort(scheme) ? "" : ":" + std::to_string(port));
}

std::string Url::PathAndQuery() const {
    return query.empty() ? path : path + "?" + query;
}

std::string Url::ToString() const {
    return Origin() + PathAndQuery() + (fragment.empty() ? "" : "#" + fragment);
}

std::string ToAvatarUrl(std::string_view address, std::string_view defaultAvatarUrl) {
    if (address.empty()) {
        return std::string(defaultAvatarUrl);
    }
    const std::string graphHost = Settings::Get("socialGraphHost");
    const std::size_t picture = address.find("/picture");
    if (picture != std::string_view::npos && Contains(address, graphHost)) {
        // The user id is the segment just before "/picture", such as 42 in "/42/picture". When it
        // is empty, the address is returned unchanged.
        if (const std::string userId = Split(address.substr(0, picture), '/').back(); !userId.empty()) {
            return "https://" + graphHost + "/" + userId + "/picture?type=large";
        }
    }
    return std::string(address);
}

} // namespace plinkary
