/*
 * Keeps play counts per category in two maps, one for time trial and one for the other mode,
 * beside reviews and the categories played per tournament tag. GetLastListPlayedCategory reads the
 * counts as a cycle and erases them once each available category has been played. Changes made
 * through these methods are saved before they return.
 */
#include "core/player/UserCategory.h"

#include <algorithm>
#include <set>

namespace plinkary {
namespace {

// Checks for the id first, so that asking about an unplayed category gives 0 and adds no entry.
int CountOf(const UserCategory::PlayCounts& counts, const std::string& id) {
    return counts.contains(id) ? counts.at(id) : 0;
}

bool IsCycleComplete(const UserCategory::PlayCounts& counts, const std::vector<std::string>& available) {
    std::set<std::string> played;
    for (const std::string& id : available) {
        if (CountOf(counts, id) > 0) {
            played.insert(id);
        }
    }
    // An empty list is never complete; without the first test, 0 == 0 would count as a finished
    // cycle.
    return !available.empty() && played.size() == available.size();
}

} // namespace

CategoryData& UserCategory::GetOrCreateCategory(const std::string& id) {
    // An existing entry stays as it is, review included, and only a new one is saved here. What
    // the caller changes through the returned reference needs its own Save.
    const auto [entry, added] = categories.emplace(id, {.categoryId = id});
    if (added) {
        Save();
    }
    return entry->second;
}

void UserCategory::AddCategoryToPlayedList(const std::string& id, GameMode mode) {
    if (!id.empty()) {
        ++GetDictByGameMode(mode)[id];
        Save();
    }
}

void UserCategory::SetCategoryPlayCount(const std::string& id, int count, GameMode mode) {
    // Replaces the count instead of adding to it. A count of 0 leaves an entry that ClearTrashData
    // later removes.
    GetDictByGameMode(mode)[id] = count;
    Save();
}

int UserCategory::PlayedVersusCount(const std::string& categoryId) const {
    return CountOf(normalCategoriesPlayed, categoryId);
}

int UserCategory::PlayerSingleCount(const std::string& categoryId) const {
    return CountOf(timeTrialCategoriesPlayed, categoryId);
}

UserCategory::PlayCounts& UserCategory::GetDictByGameMode(GameMode mode) {
    return mode == GameMode::TimeTrial ? timeTrialCategoriesPlayed : normalCategoriesPlayed;
}

std::vector<std::string> UserCategory::GetLastListPlayedCategory(GameMode mode,
                                                                 const std::vector<std::string>& available) {
    PlayCounts& counts = GetDictByGameMode(mode);
    // With a and b available and counts a=1, b=2, c=1, the cycle is complete: a and b are erased
    // and the result is just c. With the default empty list nothing is reset.
    if (IsCycleComplete(counts, available)) {
        for (const std::string& id : available) {
            counts.erase(id);
        }
        Save();
    }
    std::vector<std::string> played;
    for (const auto& [id, count] : counts) {
        if (count > 0) {
            played.push_back(id);
        }
    }
    return played;
}

void UserCategory::ClearTrashData() {
    for (PlayCounts* counts : {&normalCategoriesPlayed, &timeTrialCategoriesPlayed}) {
        for (auto entry = counts->begin(); entry != counts->end();) {
            // Continues from the iterator that erase returns, because the erased one can no longer
            // be advanced.
            entry = entry->second == 0 ? counts->erase(entry) : std::next(entry);
        }
    }
    Save();
}

void UserCategory::AddPlayedTournamentCategory(const std::string& tagId, const std::string& categoryId) {
    playedTournamentCategories[tagId].push_back(categoryId);
    Save();
}

bool UserCategory::IsTournamentCategoryPlayed(const std::string& tagId, const std::string& categoryId) const {
    // Uses find, so that a query for an unknown tag answers false without creating a list for it.
    const auto played = playedTournamentCategories.find(tagId);
    return played != playedTournamentCategories.end() && std::ranges::count(played->second, categoryId) > 0;
}

void UserCategory::ResetPlayedTournamentCategory(const std::string& tagId) {
    if (playedTournamentCategories.contains(tagId)) {
        playedTournamentCategories.at(tagId).clear();
    }
    Save();
}

} // namespace plinkary
