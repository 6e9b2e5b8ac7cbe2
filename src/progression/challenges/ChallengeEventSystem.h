#pragma once

#include "core/exchange/Reward.h"
#include "engine/scene/Component.h"
#include "progression/challenges/ChallengeEventUserData.h"
#include "progression/challenges/CycleConfigAdapter.h"
#include "round/controller/RoundServices.h"

#include <optional>

namespace plinkary {

class GameData;
class IChallengeAnalytics;
class IInventory;
class LocalizationSystem;
class PVGameDatabase;
class RemoteConfigOverrider;

/// Runs the challenge events: which are announced and running, the points that the player's answers earn, and the
/// rewards of the objectives reached.
class ChallengeEventSystem final : public Component, public IChallengeProgress {
public:
    /// Builds the player's events again, as a new table or a new profile asks.
    void Init();

    std::shared_ptr<ChallengeEvents> Config() const;
    std::shared_ptr<ChallengeEventUserData> UserData() const;

    const std::vector<ChallengeEventConfig>& GetEventConfigs() const { return _adapter.GetEventConfigs(); }
    std::vector<ChallengeEventConfig> GetAvailableEventConfigs() const { return _adapter.GetAvailableEventConfigs(); }
    std::vector<ChallengeEventConfig> GetAnnouncementEventConfigs() const {
        return _adapter.GetAnnouncementEventConfigs();
    }
    ChallengeEventData GetUserData(const ChallengeEventConfig& event) const;

    /// One point for each running event that the answer fits. Answers replayed or made by a bot carry no time, and
    /// are never quick.
    void SubmitAnswer(const AnswerViewModel& answer, Seconds time) override;
    /// Pays each objective reached and not yet paid, once, and gives what it paid.
    std::vector<Reward> ClaimAvailableReward();

    /// What the objective (1 to 3) is configured to give, for display.
    std::optional<Reward> GetReward(const ChallengeEventConfig& event, int objective) const;
    /// What claiming it gives: coins instead of a limited item that the player has, but an evolving frame again.
    std::optional<Reward> GetRealReward(const ChallengeEventConfig& event, int objective) const;
    bool ContainsReward(std::string_view rewardId) const;

    std::string GetLocalizedName(const ChallengeEventConfig& event) const;
    std::string GetAnnouncementLocalizedName(const ChallengeEventConfig& event) const;

    /// The point at which the objective (1 to 3) is reached: it and those before it.
    static int Threshold(const ChallengeEventConfig& event, int objective);

private:
    void Start() override;
    void OnManifestOverrided();
    std::optional<Reward> FirstRewardOfTier(const std::string& tierId) const;

    Inject<LocalizationSystem> _localization{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<IInventory> _inventory{this};
    Inject<IChallengeAnalytics> _analytics{this};
    Inject<RemoteConfigOverrider> _overrider{this};

    CycleConfigAdapter _adapter;
};

} // namespace plinkary
