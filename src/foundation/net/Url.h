#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinkary {

/// An http or https address. Nothing else parses, so an address from outside cannot name a file or a program.
struct Url {
    /// Scheme and host are in lower case; an IPv6 host keeps its brackets.
    std::string scheme;
    std::string host;
    int port = 0;
    /// Starts with '/'. Path, query and fragment stay percent-encoded.
    std::string path;
    std::string query;
    std::string fragment;

    /// Also refuses user names and control characters, which serve to disguise the host.
    static std::optional<Url> Parse(std::string_view text);
    /// Whether the text is an address that may be fetched: https, or plain http on loopback.
    static bool IsFetchable(std::string_view text);

    bool IsLoopback() const;
    bool IsFetchable() const { return scheme == "https" || IsLoopback(); }

    /// The address that a link on this page leads to: "/a" replaces the path, "a" its last segment.
    std::optional<Url> Resolve(std::string_view reference) const;

    /// "https://host[:port]".
    std::string Origin() const;
    std::string PathAndQuery() const;
    std::string ToString() const;

    bool operator==(const Url&) const = default;
};

/// A player's picture address as it is shown: the default for none, and the large picture for a social profile.
std::string ToAvatarUrl(std::string_view address, std::string_view defaultAvatarUrl);

} // namespace plinkary
