/*
 * Manages which topics the player has unlocked and follows, reports progress per topic, and picks
 * topics and categories to play. Unlocked and followed ids live in the saved
 * `FollowedCategorieUserData`, while prices, active topics and categories come from `CategoryDB`.
 * Progress is cached: a completed round merely marks its topic as dirty, and the next
 * `GetTopicProgress` does the computing. The selection methods narrow a list of ids first and then
 * keep those with the lowest versus play count.
 */
#include "round/topics/CategoriesSystem.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/Grant.h"
#include "core/player/UserCategory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "foundation/Random.h"
#include "foundation/text/Format.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"
#include "round/match/MatchData.h"
#include "round/statistics/UserStatisticTracking.h"
#include "round/topics/FollowedCategorieUserData.h"
#include "round/topics/FollowedCategoryConfig.h"
#include "round/topics/IVersionedCategories.h"

namespace plinkary {
namespace {

using Ids = CategoriesSystem::Ids;

// Keeps all ids that share the lowest count: counts of 2, 0 and 0 leave the last two.
// `timesPlayed` runs more than once per id, so it must give steady answers. The check for an empty
// list is needed because `std::ranges::min` requires at least one element.
template <class Count>
Ids FindLeastPlayed(Ids ids, Count timesPlayed) {
    if (!ids.empty()) {
        const int least = timesPlayed(std::ranges::min(ids, {}, timesPlayed));
        std::erase_if(ids, [&](const std::string& id) { return timesPlayed(id) != least; });
    }
    return ids;
}

std::string AnyOf(const Ids& ids) {
    return ids.empty() ? "" : ChooseRandomly(ids);
}

} // namespace

void CategoriesSystem::Start() {
    // One listener serves both events. The login is told apart by its id; otherwise the data has
    // to carry a match, and an event without one is ignored.
    _gameEventManager->Listen({this,
                               [this](int eventId, const Param& data) {
                                   if (eventId == GameEvent::Button::Facebook_Login) {
                                       InitializeCategoriesData();
                                   } else if (const auto match = data.Shared<MatchData>()) {
                                       MarkTopicDirty(*match);
                                   }
                               }},
                              {GameEvent::Button::Facebook_Login, GameEvent::Game::Complete_Round});
    InitializeCategoriesData();
}

// Can run repeatedly: `UnlockTopic` adds no duplicates, and topics are followed here only while
// none is followed. A player who has unfollowed everything therefore gets topics followed again at
// the next run. The free topics have to be unlocked first, because the second step follows what is
// in the unlocked list.
void CategoriesSystem::InitializeCategoriesData() {
    for (const auto& topic : Categories().GetActivedTopic()) {
        if (topic->price == 0) {
            UnlockTopic(topic->id);
        }
    }
    if (UserData().FollowedTopics.empty() && FollowCap() > 0) {
        // The cap still applies, and later topics push out earlier ones: with a cap of 2 and A, B,
        // C unlocked, B and C end up followed. `FollowTopic` leaves the list walked here
        // untouched.
        for (const auto& topicId : UserData().UnlockedTopics) {
            FollowTopic(topicId, true);
        }
    }
}

// True means that the topic is unlocked now, whether or not it was before. An unknown id is logged
// and refused, and the data is saved only when the list has grown.
bool CategoriesSystem::UnlockTopic(const std::string& topicId) {
    if (!Categories().GetTopic(topicId)) {
        Log::Error("error when unlock topic [{}]", topicId);
        return false;
    }
    if (!Contains(UserData().UnlockedTopics, topicId)) {
        UserData().UnlockedTopics.push_back(topicId);
        UserData().Save();
    }
    return true;
}

// The unlock and the payment go through one `Grant`. The topic data is handed to it before the
// list changes, and is not saved separately here; the result is that of `grant.Save()`.
bool CategoriesSystem::BuyTopic(const std::string& topicId, IInventory& inventory, const std::string& currencyId,
                                int price) {
    Grant grant(inventory);
    grant.Touch(_gameData->GetProfileData<FollowedCategorieUserData>());
    if (!Contains(UserData().UnlockedTopics, topicId)) {
        UserData().UnlockedTopics.push_back(topicId);
    }
    inventory.Remove(currencyId, price, {"topic " + topicId});
    return grant.Save();
}

bool CategoriesSystem::IsTopicUnlocked(const std::string& topicId) const {
    const auto topic = Categories().GetTopic(topicId);
    // A topic that the database doesn't know counts as unlocked, and a free one does so even
    // before it is in the saved list.
    return !topic || topic->price == 0 || Contains(UserData().UnlockedTopics, topicId);
}

// Gives the topic now followed and the one no longer followed, with an empty string for none. With
// a cap of 2 and A, B followed, following C drops A, the longest followed, leaves B, C and returns
// {C, A}. Following a topic twice neither moves it nor drops another. `topicId` is a copy, so it
// stays valid even when the caller passes an element of the list being changed.
CategoriesSystem::FollowChange CategoriesSystem::FollowTopic(std::string topicId, bool followed) {
    Ids& topics = UserData().FollowedTopics;
    std::string dropped;
    if (!followed) {
        RemoveFirst(topics, topicId);
    } else if (!Contains(topics, topicId)) {
        // The cap can be 0, so the check for an empty list is what keeps `front()` from being
        // called without an element.
        if (!topics.empty() && std::ssize(topics) >= FollowCap()) {
            dropped = topics.front();
            topics.erase(topics.begin());
        }
        topics.push_back(topicId);
    }
    UserData().Save();
    return followed ? FollowChange{topicId, dropped} : FollowChange{"", topicId};
}

bool CategoriesSystem::IsTopicFollowed(const std::string& topicId) const {
    return Contains(UserData().FollowedTopics, topicId);
}

// A followed topic that is not active is missing here, though `IsTopicFollowed` still answers true
// for it.
Ids CategoriesSystem::GetTopicsFollowed() const {
    return ActiveTopics([this](const std::string& id) { return IsTopicFollowed(id); });
}

Ids CategoriesSystem::GetTopicsUnFollowed() const {
    return ActiveTopics([this](const std::string& id) { return IsTopicUnlocked(id) && !IsTopicFollowed(id); });
}

Ids CategoriesSystem::GetTopicsLocked() const {
    return ActiveTopics([this](const std::string& id) { return !IsTopicUnlocked(id); });
}

// Gives the listing methods above a common order, by collated name; topics with equal names keep
// the database's order.
Ids CategoriesSystem::ActiveTopics(const std::function<bool(const std::string&)>& include) const {
    auto topics = Categories().GetActivedTopic();
    std::ranges::stable_sort(topics,
                             [](const auto& a, const auto& b) { return CompareCollated(a->Name(), b->Name()) < 0; });
    Ids ids;
    for (const auto& topic : topics) {
        if (include(topic->id)) {
            ids.push_back(topic->id);
        }
    }
    return ids;
}

std::string CategoriesSystem::RandomTopicFollowed() const {
    return AnyOf(GetTopicsFollowed());
}

// Despite the name, this picks at random among the followed topics with the fewest versus plays,
// summed over their categories. If A's categories were played 2 and 1 times and B's 0 and 1, the
// totals are 3 and 1, and B is chosen. The result is empty when no active topic is followed.
std::string CategoriesSystem::SelectYetPlayedTopic() const {
    const auto history = _gameData->GetProfileData<UserCategory>();
    return AnyOf(FindLeastPlayed(GetTopicsFollowed(), [&](const std::string& topicId) {
        int played = 0;
        for (const auto& category : Categories().GetCategoryByTopicId(&*_localization, topicId)) {
            played += history->PlayedVersusCount(category->id);
        }
        return played;
    }));
}

float CategoriesSystem::GetTopicProgress(const std::string& topicId) {
    if (!_topicProgression.contains(topicId)) {
        _dirtyTopics.insert(topicId);
    }
    // All dirty topics are brought up to date, not just the one asked for. The exchange empties
    // the set and leaves the loop with its own copy.
    for (const auto& dirty : std::exchange(_dirtyTopics, {})) {
        ComputeProgress(dirty);
    }
    return ValueOr(_topicProgression, topicId);
}

void CategoriesSystem::ComputeProgress(const std::string& topicId) {
    const auto categories = Categories().GetCategoryByTopicId(&*_localization, topicId);
    // Nothing is cached for a topic without categories, so it is looked up again at each request.
    if (categories.empty()) {
        return;
    }
    const auto tracking = _gameData->GetProfileData<UserStatisticTracking>();
    const auto played = std::ranges::count_if(categories, [&](const CategoryPtr& category) {
        // `GetOrCreateTopic` adds an empty tally for a category that has none, so counting can
        // change the tracking data; hence the save at the end.
        return tracking->GetOrCreateTopic(category->id).playedTimes > 0;
    });
    // 3 played categories of 4 give 0.75. Without the casts the integer division would give 0 for
    // any unfinished topic.
    _topicProgression[topicId] = static_cast<float>(played) / static_cast<float>(categories.size());
    tracking->Save();
}

// Ignores a match without a round, an unknown category, and a category whose topic is unnamed or
// locked.
void CategoriesSystem::MarkTopicDirty(const MatchData& match) {
    const auto round = match.LastRound();
    const auto category = round ? Categories().GetCategoryById(round->categoryId) : nullptr;
    if (category && !category->topic.empty() && IsTopicUnlocked(category->topic)) {
        _dirtyTopics.insert(category->topic);
    }
}

Ids CategoriesSystem::GetAvailableCategories(const std::string& /*matchVersion*/, bool nonUS) const {
    Log::Info("GetAvailableCategories NonUS {}", ToText(nonUS));
    return IdsOf(Categories().AvailableCategory(&*_localization, nonUS));
}

Ids CategoriesSystem::GetAvailableCategoriesByVersion(const std::string& matchVersion, bool nonUS) const {
    Log::Info("GetAvailableCategoriesByVersion: NonUS {}", ToText(nonUS));
    // Without a version source, or without a list for this version, the current categories are
    // used. A list that exists but is empty does not fall back: it gives an empty result.
    const auto pinned = _versions ? _versions->CategoriesOfVersion(matchVersion) : std::nullopt;
    if (!pinned) {
        return GetAvailableCategories(matchVersion, nonUS);
    }
    Ids ids = GetCategoriesByLanguage(*pinned);
    std::erase_if(ids, [&](const std::string& id) { return !Categories().IsCategoryEnable(id, nonUS); });
    return ids;
}

// Languages are not mixed: the result is the ids of the current language, else those of the
// default language, else nothing. Given 5 English and 2 French ids, with English as the default, a
// French player gets the 2 and a German player the 5.
Ids CategoriesSystem::GetCategoriesByLanguage(const Ids& ids) const {
    std::map<SystemLanguage, Ids> byLanguage;
    for (const auto& id : ids) {
        byLanguage[LocalizationSystem::GetLanguageByStringID(id)].push_back(id);
    }
    return ValueOr(byLanguage, _localization->currentLanguage,
                   ValueOr(byLanguage, LocalizationSystem::GetDefaultLanguage()));
}

Ids CategoriesSystem::FindBonusCategories() const {
    return Categories().AvailableLetterCategoryIds(&*_localization);
}

Ids CategoriesSystem::FindLeastPlayedCategoriesByTopic(const std::string& topicId, bool nonUS) const {
    return FindLeastPlayedCategories(IdsOf(Categories().GetCategoryByTopicId(&*_localization, topicId, nonUS)));
}

Ids CategoriesSystem::FindLeastPlayedCategories() const {
    const bool nonUS = _gameData->GetProfileData<UserProfile>()->profile->IsNonUS();
    return FindLeastPlayedCategories(Categories().AvailableCategoryIds(&*_localization, nonUS));
}

// The other overload and the search by topic both end here, so ties are handled alike: every id
// with the lowest count is returned.
Ids CategoriesSystem::FindLeastPlayedCategories(Ids ids) const {
    const auto history = _gameData->GetProfileData<UserCategory>();
    return FindLeastPlayed(std::move(ids), [&](const std::string& id) { return history->PlayedVersusCount(id); });
}

CategoryDB& CategoriesSystem::Categories() const {
    return *_database->Get<CategoryDB>();
}

// The reference can be changed even though the method is const. Whoever changes the data must also
// see to saving it, as `UnlockTopic` and `FollowTopic` do.
FollowedCategorieUserData& CategoriesSystem::UserData() const {
    return *_gameData->GetProfileData<FollowedCategorieUserData>();
}

int CategoriesSystem::FollowCap() const {
    return _database->Get<FollowedCategoryConfig>()->maxFollowedCategory;
}

} // namespace plinkary
