/*
 * Copies player names, pictures and frames from the backend headers, and the local profile, into
 * the stored matches. A scan first looks for one match that differs from its header; if there is
 * one, all matches are rewritten and saved together. The scan runs at the start and again after
 * those backend requests that can bring new details.
 */
#include "matches/sync/PlayerDetails.h"

#include "backend/cloud/ProfileDownload.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/saves/GameData.h"
#include "round/match/UserMatch.h"

#include <algorithm>

namespace plinkary {

namespace {

// An empty stored avatar counts as a difference by itself, even when the reported picture is empty
// too.
bool Differs(const BC_Player& reported, const Profile& known) {
    return reported.playerName != known.name || known.avatar.empty() || reported.pictureUrl != known.avatar ||
           reported.AvatarFrameId != known.AvatarFrameId || reported.AvatarImageId != known.AvatarImageId ||
           reported.socialId != known.socialId;
}

} // namespace

void PlayerDetails::Start() {
    _brainCloud->OnRequestSuccess.Connect(
        this, [this](const BrainCloudRequest& request, const std::string&) { OnRequestSuccess(request); });
    UpdateIfNeeded();
}

void PlayerDetails::UpdateIfNeeded() const {
    const auto stored = Stored();
    // `none_of` is true for an empty list, so having no matches ends here without a save.
    if (std::ranges::none_of(stored->matches, [this](const auto& match) { return NeedUpdatePlayerProfile(*match); })) {
        return;
    }
    // One outdated match refreshes them all, since the local player's profile goes into each. The
    // single save follows the loop because UpdatePlayerProfile leaves saving to its caller.
    for (const MatchPtr& match : stored->matches) {
        UpdatePlayerProfile(match->id);
    }
    stored->Save();
}

// The order matters: the local profile is applied last, so the device's own details prevail over
// what the header says of the same player.
void PlayerDetails::UpdatePlayerProfile(const std::string& matchId) const {
    const MatchPtr match = Stored()->FindMatch(matchId);
    if (!match) {
        return;
    }
    // A match that has not reached the backend has no header, and then just the local profile is
    // applied.
    if (const auto header = Stored()->FindCloudMatch(matchId)) {
        for (const BC_Player& player : header->players) {
            match->UpdatePlayer(player);
        }
    }
    match->UpdatePlayer(*_userInfoManager->Mine()->profile);
}

// False without a header, as there is nothing to compare with. A player whom the header names but
// the match lacks is passed over.
bool PlayerDetails::NeedUpdatePlayerProfile(const MatchData& match) const {
    const auto header = Stored()->FindCloudMatch(match.id);
    return header && std::ranges::any_of(header->players, [&](const BC_Player& reported) {
               const auto known = FindById(match.players, reported.playerId);
               return known && Differs(reported, *known);
           });
}

void PlayerDetails::OnRequestSuccess(const BrainCloudRequest& request) const {
    // Other successful requests are ignored, which spares a scan of all matches after each reply.
    if (request.Is<UpdateName>() || request.Is<UpdateUserPictureUrl>() || request.Is<GetSingleton>()) {
        UpdateIfNeeded();
    }
}

std::shared_ptr<UserMatch> PlayerDetails::Stored() const {
    return _gameData->GetProfileData<UserMatch>();
}

} // namespace plinkary
