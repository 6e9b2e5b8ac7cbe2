#pragma once

#include "core/config/BaseDataTable.h"
#include "engine/Object.h"
#include "round/topics/IVersionedCategories.h"

#include <string>
#include <string_view>
#include <vector>

namespace plinkary {

class PVGameDatabase;

/// One earlier multiplayer version.
struct VersionData {
    PV_RECORD(VersionData, (), version, canBePlay, categories)

    std::string version;
    bool canBePlay = false;
    /// The ids of the categories that its players have.
    std::vector<std::string> categories;
};

/// Which matches of earlier builds may still be played.
struct VersionConfig final : BaseDataTable {
    PV_RECORD(VersionConfig, (BaseDataTable), previous)

    /// Null for an unknown version.
    const VersionData* FindVersionConfig(std::string_view otherVersion) const;
    bool IsVersionCanBePlay(std::string_view version) const;

    std::vector<VersionData> previous;
};

/// True for the device's own multiplayer version, and for those that the table marks playable.
bool IsCanPlayMathVersion(const PVGameDatabase& database, std::string_view version);

/// Answers from the version table.
class VersionedCategories final : public Object, public IVersionedCategories {
public:
    std::optional<std::vector<std::string>> CategoriesOfVersion(const std::string& matchVersion) const override;

private:
    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
