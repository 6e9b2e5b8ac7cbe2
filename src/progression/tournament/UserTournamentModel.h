#pragma once

#include "core/saves/IProfileData.h"

namespace plinkary {

enum class TournamentTierStatus { Uncomplete, Complete, Fail };
PV_ENUM(TournamentTierStatus, Uncomplete, Complete, Fail)

/// One tier of the player's tournament: a ladder of matches that must all be won.
struct TournamentTierModel {
    PV_RECORD(TournamentTierModel, (), matchIds, winMatchIds, hasCollectedTierReward, tierStatus)

    void ResetTier();
    bool IsCollectable() const { return tierStatus == TournamentTierStatus::Complete && !hasCollectedTierReward; }

    /// In the order they were created.
    std::vector<std::string> matchIds;
    std::vector<std::string> winMatchIds;
    bool hasCollectedTierReward = false;
    TournamentTierStatus tierStatus = TournamentTierStatus::Uncomplete;
};

/// The player's progress in one configured tournament, which has the same id.
struct TournamentModel {
    PV_RECORD(TournamentModel, (), id, tournamentConfigId, currentTier, cycle, tierModels, numOfRoundPlayedInTournament)

    static TournamentModel Create(const std::string& configId, int cycle, int numOfTiers);

    /// Null when the tiers are missing, as in a damaged save.
    TournamentTierModel* GetCurrentTierModel();
    const TournamentTierModel* GetCurrentTierModel() const;
    TournamentTierStatus GetTierStatus(int tierIndex) const;
    TournamentTierStatus GetCurrentTierStatus() const { return GetTierStatus(currentTier); }
    bool IsCurrentTierCompleted() const { return GetCurrentTierStatus() == TournamentTierStatus::Complete; }
    void AddMatchToCurrentTier(const std::string& matchId);
    /// Stays on the last tier.
    void AdvanceNextTier();
    bool Contains(const std::string& matchId) const;

    std::string id;
    std::string tournamentConfigId;
    int currentTier = 0;
    /// The schedule's cycle in which the model was made or last refreshed.
    int cycle = 0;
    std::vector<TournamentTierModel> tierModels;
    int numOfRoundPlayedInTournament = 0;
};

/// The player's tournaments, and what the tournament popup remembers.
class UserTournamentModel final : public IProfileData {
public:
    PV_RECORD(UserTournamentModel, (IProfileData), AvailableTournamentModels, TournamentRoundPlayedInTotal,
              HasShowNewTournamentPopup, HasShowTournamentEndingPopup, CurrentActiveTournamentId)

    /// Null when there is none.
    TournamentModel* GetAvailableTournament(std::string_view id);
    TournamentModel* FindTournamentWhichContainMatch(const std::string& matchId);
    /// Saves.
    void AddMatchToTournament(std::string_view tournamentId, const std::string& matchId);
    void Reset();
    void ResetTourPopupData(const std::string& id);

    std::vector<TournamentModel> AvailableTournamentModels;
    int TournamentRoundPlayedInTotal = 0;
    bool HasShowNewTournamentPopup = false;
    bool HasShowTournamentEndingPopup = false;
    std::string CurrentActiveTournamentId;
};

} // namespace plinkary
