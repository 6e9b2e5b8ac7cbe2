/*
 * Answers whether a match of a given multiplayer version can be played and which categories that
 * version had, by looking it up in the table of previous versions.
 */
#include "matches/versions/VersionConfig.h"

#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"

#include <algorithm>

namespace plinkary {

// The pointer leads into `previous`, so it is valid only while that vector stays unchanged. If a
// version is listed twice, the first entry counts.
const VersionData* VersionConfig::FindVersionConfig(std::string_view otherVersion) const {
    const auto found = std::ranges::find(previous, otherVersion, &VersionData::version);
    return found == previous.end() ? nullptr : &*found;
}

// An unknown version is not playable.
bool VersionConfig::IsVersionCanBePlay(std::string_view version) const {
    const VersionData* const data = FindVersionConfig(version);
    return data && data->canBePlay;
}

bool IsCanPlayMathVersion(const PVGameDatabase& database, std::string_view version) {
    // The device's own version is tested first and need not be listed in the table.
    return database.Get<MultiplayerConfig>()->IsSameVersion(version) ||
           database.Get<VersionConfig>()->IsVersionCanBePlay(version);
}

// No value means an unknown version, whereas an empty list means a known version without
// categories.
std::optional<std::vector<std::string>>
VersionedCategories::CategoriesOfVersion(const std::string& matchVersion) const {
    const VersionData* const data = _database->Get<VersionConfig>()->FindVersionConfig(matchVersion);
    return data ? std::optional(data->categories) : std::nullopt;
}

} // namespace plinkary
