#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <set>

namespace plinkary {

class CategoryDB;
class FollowedCategorieUserData;
class GameData;
class GameEventManager;
class IInventory;
class IVersionedCategories;
class LocalizationSystem;
class MatchData;
class PVGameDatabase;

/// Which topics the player has unlocked and follows, and which categories a new round may use.
class CategoriesSystem final : public Component {
public:
    using Ids = std::vector<std::string>;

    /// Either id is empty when there is none.
    struct FollowChange {
        std::string followed;
        std::string unfollowed;

        bool operator==(const FollowChange&) const = default;
    };

    /// Paying for it is the caller's business. False for an unknown topic.
    bool UnlockTopic(const std::string& topicId);
    /// Unlocks the topic and takes its price from the inventory in one save. False when the disk refused it: the
    /// topic is then still locked and nothing is taken.
    bool BuyTopic(const std::string& topicId, IInventory& inventory, const std::string& currencyId, int price);
    bool IsTopicUnlocked(const std::string& topicId) const;
    /// At the cap, following one more topic drops the oldest.
    FollowChange FollowTopic(std::string topicId, bool followed);
    bool IsTopicFollowed(const std::string& topicId) const;

    /// The active topics in each state, sorted by name.
    Ids GetTopicsFollowed() const;
    Ids GetTopicsUnFollowed() const;
    Ids GetTopicsLocked() const;
    /// Both give the empty text when no topic is followed. The second picks among the least played.
    std::string RandomTopicFollowed() const;
    std::string SelectYetPlayedTopic() const;
    /// The share of the topic's categories that the player has played, from 0 to 1.
    float GetTopicProgress(const std::string& topicId);

    /// The enabled categories of the current language, letter categories included. The version plays no part.
    Ids GetAvailableCategories(const std::string& matchVersion, bool nonUS) const;
    /// The same, but only those of the version when it is pinned to a list.
    Ids GetAvailableCategoriesByVersion(const std::string& matchVersion, bool nonUS) const;
    /// Every letter category of the current language, those for the United States included.
    Ids FindBonusCategories() const;
    /// All that share the lowest play count.
    Ids FindLeastPlayedCategoriesByTopic(const std::string& topicId, bool nonUS) const;
    Ids FindLeastPlayedCategories() const;
    Ids FindLeastPlayedCategories(Ids ids) const;

private:
    void Start() override;
    void InitializeCategoriesData();
    void MarkTopicDirty(const MatchData& match);
    void ComputeProgress(const std::string& topicId);
    Ids ActiveTopics(const std::function<bool(const std::string&)>& include) const;
    Ids GetCategoriesByLanguage(const Ids& ids) const;

    CategoryDB& Categories() const;
    FollowedCategorieUserData& UserData() const;
    int FollowCap() const;

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GameEventManager> _gameEventManager{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<IVersionedCategories> _versions{this};

    std::map<std::string, float> _topicProgression;
    std::set<std::string> _dirtyTopics;
};

} // namespace plinkary
