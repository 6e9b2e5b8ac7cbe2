#pragma once

#include "core/exchange/Reward.h"
#include "engine/Object.h"
#include "matches/MatchServices.h"
#include "progression/tournament/UserTournamentModel.h"
#include "round/match/MatchData.h"
#include "round/screen/ITournamentRules.h"
#include "ui/avatars/IUnavailableFrames.h"

namespace plinkary {

class BotAI;
class GameData;
class GameEventManager;
class IInventory;
class LocalizationSystem;
class MatchManager;
class PVGameDatabase;
struct Tournament;
struct TournamentConfig;
struct TournamentTierReward;
class UIManager;

/// The player's side of tournaments: one model for each tournament that the schedule offers, tiers of one-round
/// matches against bots that must all be won, and a prize for each tier, paid once.
class TournamentSystem final : public Object,
                               public ITournamentMatches,
                               public ITournamentRules,
                               public IUnavailableFrames {
public:
    using TournamentTierEvent = Signal<const std::string&>;
    using TournamentMatchEvent = Signal<const std::string&, const std::string&>;

    void Initialize();
    /// Brings the models in line with the schedule and saves.
    void UpdateUserTournamentModel();
    const std::vector<TournamentModel>& GetAvailableTournamentModel() const;
    /// Books a tournament match whose round is over into its tier.
    void UpdateTournamentMatch(const MatchData& match);

    bool CheckTierCompleted(const std::string& tournamentId, int tierIndex) const;
    bool CheckTournamentCompleted(const std::string& tournamentId) const;
    bool HaveReceivedTournamentRewards(const std::string& tournamentId) const;

    /// Opens the result screen of the current tier's next match, making the match when need be.
    void PlayTournament(const std::string& tournamentId, Callback<> onMatchAccepted);
    /// Null when no bot or no match can be had.
    MatchPtr CreateNewTournamentMatchWithBot(const std::string& tournamentId);
    void ResetCurrentTierOfTournament(const std::string& tournamentId);
    /// Pays a completed tier that has not been paid, moves on, and waits for the reward dialog. Does nothing for any
    /// other tier, so a second tap pays nothing.
    Routine CollectCurrentTierReward(std::string tournamentId);
    /// The settings screen drops all tournament progress when the language changes.
    void RemoveAllTournamentMatchFromUserMatch();

    /// The prize of the current tier: the last entry in place of a frame held more than 4 times.
    const TournamentTierReward* CurrentPrize(const TournamentModel& model) const;
    Reward GetRealReward(const TournamentTierReward& entry) const;

    const TournamentConfig& Config() const;
    std::shared_ptr<UserTournamentModel> Record() const;

    // What the lower floors ask.
    RandomRange BotResponseTimeInMinute() const override;
    int BotRandomResponseMinute() const override;
    std::string NotificationIcon() const override;
    bool IsShowingMatch(const std::string& matchId) const override;
    void ShowMatch(const std::string& matchId) override;
    bool EnablePowerup() const override;
    std::vector<std::string> GetUnavailableFrames() const override;

    TournamentTierEvent OnCurrentTierFail;
    TournamentTierEvent OnCurrentTierCompleted;
    TournamentMatchEvent OnTournamentMatchCompleted;

private:
    void OnCompleteRound(const MatchPtr& match, const RoundPtr& round);
    std::shared_ptr<BotAI> RandomBotAIOpponent(const Tournament& tournament) const;
    std::string GetRandomCateByTag(const Tournament& tournament) const;
    Reward AddRewardIntoUserInventory(TournamentModel& model);
    Routine ShowTournamentReward(Reward reward);
    bool IsLanguageAvailable() const;

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<MatchManager> _matchManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<IInventory> _inventory{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<GameEventManager> _gameEvent{this};
};

} // namespace plinkary
