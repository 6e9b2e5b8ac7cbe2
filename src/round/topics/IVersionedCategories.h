#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plinkary {

/// The categories that each multiplayer version is pinned to.
class IVersionedCategories {
public:
    virtual ~IVersionedCategories() = default;

    /// The ids of every language; nothing for an unknown version.
    virtual std::optional<std::vector<std::string>> CategoriesOfVersion(const std::string& matchVersion) const = 0;
};

} // namespace plinkary
