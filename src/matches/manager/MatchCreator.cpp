/*
 * Builds match records for the local player and decides whether an opponent's version allows a
 * match at all. Each new match gets profile copies and is then stamped with owner, version and
 * mode setting by MakeMine. Nothing is stored or announced here, and a versus match still needs
 * NewRound before it can be played.
 */
#include "matches/manager/MatchCreator.h"

#include "TranslationKeys/Dialog.h"
#include "backend/players/UserInfoManager.h"
#include "backend/versions/DottedVersion.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/player/UserCategory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "round/categories/CategoryDB.h"
#include "round/match/LocalPlayer.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "round/topics/CategoryRandom.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

// Opponents who are not normal players, such as bots, pass whatever their version. A refusal
// always shows a dialog. With this device on 1.9, an opponent on 2.0 brings up the offer to open
// the store, while one on 1.8 only brings a notice that the friend has to update.
bool MatchCreator::canBeCreateMatch(const Profile& opponent) const {
    if (!_userInfoManager->IsNormalPlayer(opponent.id) || opponent.multiplayerVersion == DeviceVersion()) {
        return true;
    }
    if (DottedVersion(opponent.multiplayerVersion) > DottedVersion(DeviceVersion())) {
        const auto openStore = [this] { Device::Get().OpenUrl(_database->Get<GeneralConfig>()->androidUrl); };
        _uiManager->Show<StandardConfirmDialog>(StandardConfirm::MakeYesNo(
            "", _localization->GetString(TranslationKeys::Dialog::update_required_message), {this, openStore}));
    } else {
        _uiManager->Show<StandardInformationDialog>(StandardInformation::MakeOk(
            "Error", _localization->GetString(TranslationKeys::Dialog::update_required_message_to_friend)));
    }
    return false;
}

MatchPtr MatchCreator::AddMatchInformation(const Profile& opponent, const std::string& topicId,
                                           const std::string& ownerTopic) const {
    MatchPtr match = MatchData::CreateGame({CopyOfMyProfile(), std::make_shared<Profile>(opponent)});
    MakeMine(*match);
    match->SetupTopic(topicId, ownerTopic);
    // Every versus match starts out accepted; the manager overwrites the status afterwards for a
    // pending challenge.
    match->AcceptMatch();
    match->matchPlayerSkill = _gameData->GetProfileData<UserStatistic>()->statistic->playerSkills;
    return match;
}

MatchPtr MatchCreator::CreateSoloMatch() const {
    const auto me = CopyOfMyProfile();
    const CategoryPtr category = CategoryRandom::GetRandomCategory(
        &*_localization, *_database->Get<CategoryDB>(), *_gameData->GetProfileData<UserCategory>(), me->IsNonUS());
    // The round is made along with the match, so no NewRound call follows. If no category can be
    // drawn, an empty id is passed on.
    MatchPtr match = MatchData::CreateGameAndInitializeRound(category ? category->id : "", {me});
    MakeMine(*match);
    return match;
}

RoundPtr MatchCreator::NewRound(MatchData& match, const std::string& categoryId) {
    // The category counts only in a tournament; for other matches the round creator gets the match
    // alone and the argument is ignored.
    return match.IsTournamentMatch ? match.NewRound(categoryId) : _roundCreator.NewRound(match);
}

std::shared_ptr<Profile> MatchCreator::CopyOfMyProfile() const {
    return std::make_shared<Profile>(*_gameData->GetProfileData<UserProfile>()->profile);
}

void MatchCreator::MakeMine(MatchData& match) const {
    // Ownership goes to whoever creates the match, and IsOwnerOfMatch later compares against this
    // id.
    match.ownerId = LocalPlayerId();
    match.enableModeSelect = _gameData->GetProfileData<UserMatch>()->enableModeSelect;
    match.multiplayerVersion = DeviceVersion();
}

std::string MatchCreator::DeviceVersion() const {
    return _database->Get<MultiplayerConfig>()->OverridableVersion();
}

} // namespace plinkary
