#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/collections/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace plinkary {

/// The player's opinion of one category.
struct CategoryData {
    PV_RECORD(CategoryData, (), categoryId, review)

    enum class Review { none, fun, boring };

    bool isReviewed() const { return review != Review::none; }

    std::string categoryId;
    Review review = Review::none;
};
PV_ENUM(CategoryData::Review, none, fun, boring)

/// Which categories were played how often, and the player's reviews. Every operation that changes it saves it.
class UserCategory final : public IProfileData {
public:
    PV_RECORD(UserCategory, (IProfileData), categories, playedTournamentCategories, normalCategoriesPlayed,
              timeTrialCategoriesPlayed)

    enum class GameMode { Vorn, TimeTrial };
    using PlayCounts = OrderedMap<std::string, int>;

    CategoryData& GetOrCreateCategory(const std::string& id);

    void AddCategoryToPlayedList(const std::string& id, GameMode mode);
    void SetCategoryPlayCount(const std::string& id, int count, GameMode mode);
    int PlayedVersusCount(const std::string& categoryId) const;
    int GetNumOfRepeatedCategory(const std::string& categoryId) const { return PlayedVersusCount(categoryId); }
    int PlayerSingleCount(const std::string& categoryId) const;
    PlayCounts& GetDictByGameMode(GameMode mode);
    /// The categories played in the current cycle. Once all of `available` have been played, they start a new one.
    std::vector<std::string> GetLastListPlayedCategory(GameMode mode, const std::vector<std::string>& available = {});
    /// Drops the counts that are zero.
    void ClearTrashData();

    void AddPlayedTournamentCategory(const std::string& tagId, const std::string& categoryId);
    bool IsTournamentCategoryPlayed(const std::string& tagId, const std::string& categoryId) const;
    void ResetPlayedTournamentCategory(const std::string& tagId);

    OrderedMap<std::string, CategoryData> categories;
    /// Category ids by tag id.
    OrderedMap<std::string, std::vector<std::string>> playedTournamentCategories;
    PlayCounts normalCategoriesPlayed;
    PlayCounts timeTrialCategoriesPlayed;
};

} // namespace plinkary
