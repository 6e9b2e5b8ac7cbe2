/*
 * Holds the player's tournament progress and the lookups into it. A tournament's current tier is
 * an index into its tier list, and new matches are filed under that tier. Methods of
 * UserTournamentModel that change the record save at once; changes made directly on a model or
 * tier do not save by themselves.
 */
#include "progression/tournament/UserTournamentModel.h"

namespace plinkary {

// Forgets the match ids too, so Contains no longer finds the old matches and they cannot be traced
// to this tournament.
void TournamentTierModel::ResetTier() {
    tierStatus = TournamentTierStatus::Uncomplete;
    hasCollectedTierReward = false;
    matchIds.clear();
    winMatchIds.clear();
}

TournamentModel TournamentModel::Create(const std::string& configId, int cycle, int numOfTiers) {
    TournamentModel model{.id = configId, .tournamentConfigId = configId, .cycle = cycle};
    // A count of zero or less still makes one tier, so a new model has a current tier from the
    // start.
    model.tierModels.resize(static_cast<std::size_t>(std::max(numOfTiers, 1)));
    return model;
}

TournamentTierModel* TournamentModel::GetCurrentTierModel() {
    return currentTier >= 0 && currentTier < std::ssize(tierModels) ? &tierModels[currentTier] : nullptr;
}

const TournamentTierModel* TournamentModel::GetCurrentTierModel() const {
    // The shared lookup only reads, so casting const away changes nothing.
    return const_cast<TournamentModel*>(this)->GetCurrentTierModel();
}

// An index out of range reads as Uncomplete, so a missing tier cannot pass for a won one.
TournamentTierStatus TournamentModel::GetTierStatus(int tierIndex) const {
    return tierIndex >= 0 && tierIndex < std::ssize(tierModels) ? tierModels[tierIndex].tierStatus
                                                                : TournamentTierStatus::Uncomplete;
}

void TournamentModel::AddMatchToCurrentTier(const std::string& matchId) {
    if (TournamentTierModel* const tier = GetCurrentTierModel()) {
        tier->matchIds.push_back(matchId);
    }
}

void TournamentModel::AdvanceNextTier() {
    // With three tiers the index goes 0, 1, 2 and then stays at 2. The inner max keeps the upper
    // bound at 0 when there are no tiers, as clamp needs bounds in order.
    currentTier = std::clamp(currentTier + 1, 0, std::max(0, static_cast<int>(tierModels.size()) - 1));
}

bool TournamentModel::Contains(const std::string& matchId) const {
    return std::ranges::any_of(tierModels, [&](const TournamentTierModel& tier) {
        return std::ranges::find(tier.matchIds, matchId) != tier.matchIds.end();
    });
}

// The pointer leads into the vector, so do not keep it across a call that adds or removes models.
TournamentModel* UserTournamentModel::GetAvailableTournament(std::string_view id) {
    const auto model = std::ranges::find(AvailableTournamentModels, id, &TournamentModel::id);
    return model == AvailableTournamentModels.end() ? nullptr : &*model;
}

TournamentModel* UserTournamentModel::FindTournamentWhichContainMatch(const std::string& matchId) {
    const auto model = std::ranges::find_if(AvailableTournamentModels,
                                            [&](const TournamentModel& each) { return each.Contains(matchId); });
    return model == AvailableTournamentModels.end() ? nullptr : &*model;
}

void UserTournamentModel::AddMatchToTournament(std::string_view tournamentId, const std::string& matchId) {
    if (TournamentModel* const model = GetAvailableTournament(tournamentId)) {
        model->AddMatchToCurrentTier(matchId);
        Save();
    }
}

void UserTournamentModel::Reset() {
    AvailableTournamentModels.clear();
    Save();
}

// Both flags belong to the remembered tournament, so they are cleared together with the change of
// id.
void UserTournamentModel::ResetTourPopupData(const std::string& id) {
    CurrentActiveTournamentId = id;
    HasShowNewTournamentPopup = false;
    HasShowTournamentEndingPopup = false;
    Save();
}

} // namespace plinkary
