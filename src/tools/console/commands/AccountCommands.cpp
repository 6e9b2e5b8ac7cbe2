/*
 * Carries out the testers' commands on the player's account, matches, rank, statistics, events and
 * time, and shows the game's tables. A command that uses injected services checks them first and
 * does nothing if one is missing. It then reads or changes profile data and logs the result, sends
 * a request to the server or pushes a view. Those that push a view also ask Run to leave the
 * window open. Values clamped on the way are written back into the command's variable, so its
 * panel shows what was really used.
 */
#include "tools/console/commands/AccountCommands.h"

#include "analytics/manager/AnalyticManager.h"
#include "backend/cloud/ProfileUpload.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/MatchRequests.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "core/state/Locator.h"
#include "core/time/TimeSystem.h"
#include "engine/storage/Preferences.h"
#include "foundation/json/Json.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "matches/bots/QwertyKeyBoardHandler.h"
#include "matches/ranks/Ranks.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/ads/pacing/AdsRegistryConfig.h"
#include "monetisation/ads/pacing/AdsRegistryData.h"
#include "progression/challenges/ChallengeEventSystem.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "tools/console/DebugConsole.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr std::size_t PieceLength = 1000;

/// The game server's credentials are settings; the console shows that they are there, never what they are.
void MaskSecrets(Json& json) {
    if (json.is_object()) {
        // An object counts as a service's when it has "secret" or "gameId", so a "key" elsewhere
        // stays readable: {"gameId": "a", "key": "b"} shows the key as "***", while {"key": "b"}
        // is left as it is.
        const bool isService = json.contains("secret") || json.contains("gameId");
        for (auto& [name, value] : json.items()) {
            if (isService && (name == "secret" || name == "key") && value.is_string()) {
                value = "***";
            } else {
                // Reached also by a "key" or "secret" that is not a string. Each nested object
                // decides afresh whether it is a service's; the answer for its parent is not
                // passed down.
                MaskSecrets(value);
            }
        }
    } else if (json.is_array()) {
        for (Json& item : json) {
            MaskSecrets(item);
        }
    }
}

// Takes only tables whose single direct base is BaseDataTable; a second base or a class in between
// leaves the table out. A slot without a type gives false before anything is read through it.
bool IsPlainTable(const RecordSlot& slot) {
    return slot.type && slot.type->bases.size() == 1 && slot.type->bases.front().type->name == "BaseDataTable";
}

std::string SkillText(const PlayerSkills& skills) {
    return fmt::format("Player Skills info:\nAVG common: {}, \nAVG uncommon: {}, \nAVG rare: {}, \nAVG win: {}, \n"
                       "AVG bonus answers: {}",
                       skills.avgCommonAnswer, skills.avgUncommonAnswer, skills.avgRareAnswer, skills.avgRoundWon,
                       skills.avgAnswerWithBonus);
}

// Finds the saved statistics through the Locator instead of injection, so the commands that use it
// need no services. The result is null, after a logged error, when there is no game data;
// otherwise it is borrowed from the profile data and must not be deleted.
Statistic* Statistics() {
    GameData* const gameData = Locator<GameData>::Instance();
    if (!gameData) {
        Log::Error("Inject failed: no saved game data");
        return nullptr;
    }
    return gameData->GetProfileData<UserStatistic>()->statistic.get();
}

} // namespace

BrainCloudInfoViewBuilder::BrainCloudInfoViewBuilder(std::string text)
    : ConsoleViewBuilder("User Info"), userInfoString(std::move(text)) {
    actionIcon = "share";
    action = {this, &BrainCloudInfoViewBuilder::HandleShare};
    // Uses the member because `text` has been moved from. Sharing sends the same member, so the
    // card and the shared text agree.
    AddText(userInfoString, "User Info", "person");
}

void BrainCloudInfoViewBuilder::HandleShare() const {
    DebugConsole::ShareText(userInfoString);
}

GameDBInspectViewBuilder::GameDBInspectViewBuilder() : ConsoleViewBuilder("Game Database") {
    PVGameDatabase* const database = PVGameDatabase::Instance();
    // Without a database the view stays without nodes, and the window shows its note for an empty
    // view.
    if (!database) {
        return;
    }
    std::vector<std::pair<std::string, std::size_t>> tables;
    for (std::size_t i = 0; i < database->Tables().Size(); ++i) {
        if (IsPlainTable(database->Tables().Slot(i))) {
            // The slot's index is kept beside the name, since sorting changes the order and Write
            // needs the original index.
            tables.emplace_back(database->Tables().Slot(i).key, i);
        }
    }
    std::ranges::sort(tables, [](const auto& a, const auto& b) { return CompareCollated(a.first, b.first) < 0; });
    for (const auto& [name, index] : tables) {
        // The table is written out at the press, not for the whole list in advance. The database
        // is looked up again then, because the one seen while building may be gone.
        AddButton(name, {this, [name, index] {
                             if (PVGameDatabase* const live = PVGameDatabase::Instance()) {
                                 DebugConsole::Get().PushView(std::make_shared<ManifestInspectViewBuilder>(
                                     name, InspectableTableJson(*live, index)));
                             }
                         }});
    }
}

// Masking needs the parsed tree, so the table goes from text to JSON and back. It happens here,
// before the text reaches a view that can share it.
std::string InspectableTableJson(PVGameDatabase& database, std::size_t index) {
    Json json = ParseJson(database.Tables().Write(index));
    MaskSecrets(json);
    return DumpJson(json, true);
}

// Cuts by bytes: 2500 bytes give pieces of 1000, 1000 and 500, since substr stops at the end by
// itself. Empty text gives no pieces.
std::vector<std::string> TextPieces(std::string_view content) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < content.size(); start += PieceLength) {
        pieces.emplace_back(content.substr(start, PieceLength));
    }
    return pieces;
}

ManifestInspectViewBuilder::ManifestInspectViewBuilder(std::string title, std::string text)
    : ConsoleViewBuilder(std::move(title)), content(std::move(text)) {
    actionIcon = "share";
    action = {this, &ManifestInspectViewBuilder::ShareContent};
    // Sharing leaves the views open, and each drawing starts at the top of the text.
    closeAllSubViewsOnAction = false;
    keepScrollPosition = false;
    // The pieces are for display only; `content` stays whole for sharing.
    for (std::string& piece : TextPieces(content)) {
        AddText(std::move(piece));
    }
}

void ManifestInspectViewBuilder::ShareContent() const {
    DebugConsole::ShareText(content);
}

AdInfoViewBuilder::AdInfoViewBuilder(const std::string& config, const std::string& data, bool isRemoveAd)
    : ConsoleViewBuilder("Ads Info") {
    AddText("Config: \n" + config);
    AddText("Data: \n" + data);
    AddText(std::string("IsRemoveAd: ") + (isRemoveAd ? "True" : "False"));
}

std::string BrainCloudInfoCommand::AccountText(const GameData& gameData) {
    const Profile& profile = *gameData.GetProfileData<UserProfile>()->profile;
    return fmt::format("User v5Id : {}\nBraincloud Id : {}\nSocial Id : {}\nLogin type : {}\nName : {}\nAvatar : {}\n"
                       "AvatarImageId: {}\nAvatarFrameId: {}\n",
                       profile.v5Id, profile.id, profile.socialId, profile.authName, profile.name, profile.avatar,
                       profile.AvatarImageId, profile.AvatarFrameId);
}

void BrainCloudInfoCommand::Execute() {
    if (!HasServices(gameData)) {
        return;
    }
    // Run would otherwise close the window over the view pushed next.
    shouldCloseAfterExecuted = false;
    DebugConsole::Get().PushView(std::make_shared<BrainCloudInfoViewBuilder>(AccountText(*gameData)));
}

void BrainCloudForcedPullCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    _gameData->GetProfileData<UserBrainCloud>()->pushToken.clear();
    Bootstrap::SoftRestart();
}

void BrainCloudForcedPushCommand::Execute() {
    if (HasServices(_bcSystem)) {
        _bcSystem->Request(ProfileUpload());
    }
}

void DeleteAllMatches::Execute() {
    if (!HasServices(gameData, _brainCloudSystem)) {
        return;
    }
    const auto userMatch = gameData->GetProfileData<UserMatch>();
    // The requests are made first because the ids come from the list that is cleared below.
    // Entries without a cloud match are skipped.
    for (const auto& [id, cloud] : userMatch->cloudMatches) {
        if (cloud) {
            _brainCloudSystem->Request(std::make_shared<DeleteMatch>(cloud->ownerId, cloud->matchId));
        }
    }
    // The local lists are emptied whatever becomes of the requests, and one Save covers all three.
    userMatch->matches.clear();
    userMatch->userMatches.clear();
    userMatch->cloudMatches.clear();
    userMatch->Save();
}

void DeleteCurrentUserProfile::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    // The order counts: Logout needs the profile that the next line deletes, and the reboot comes
    // last so that the game starts again without the profile and the preferences. DeleteAll
    // empties the whole preference store, not just this profile's part.
    _gameData->GetProfileData<UserProfile>()->Logout();
    _gameData->DeleteProfileData(_gameData->GetCurrentProfileName());
    Preferences::Get().DeleteAll();
    Bootstrap::Reboot();
}

void RebootBootstrap::Execute() {
    // The variable acts as a confirmation: with it off, running the command does nothing.
    if (ShouldReboot) {
        Bootstrap::Reboot();
    }
}

void GameDBInspectCommand::Execute() {
    shouldCloseAfterExecuted = false;
    DebugConsole::Get().PushView(std::make_shared<GameDBInspectViewBuilder>());
}

void AdInfoDebugCommand::Execute() {
    if (!HasServices(_gamedata, _gameDatabase, _advertiseManager)) {
        return;
    }
    shouldCloseAfterExecuted = false;
    // Both texts are parsed and dumped again only to lay them out for reading.
    const std::string config = DumpJson(ParseJson(Serialize(*_gameDatabase->Get<AdsRegistryConfig>())), true);
    const std::string data = DumpJson(ParseJson(Serialize(*_gamedata->GetProfileData<AdsRegistryData>())), true);
    DebugConsole::Get().PushView(std::make_shared<AdInfoViewBuilder>(config, data, _advertiseManager->IsRemovedAd()));
}

void SetUserRankCommand::Execute() {
    if (!HasServices(_gameData, _pvGameDatabase)) {
        return;
    }
    const auto ranks = _pvGameDatabase->Get<Ranks>();
    // A tool's start-up leaves the ranks unprepared.
    if (!ranks || ranks->totalXpRequired.empty()) {
        Log::Error("{}: this start-up has no rank table", Path());
        return;
    }
    // The highest rank that can be set is one below `maxRank`: with 50, 60 becomes 49 and 0
    // becomes 1. The outer max has the last word, so the result is at least 1 even if `maxRank` is
    // 1.
    rank = std::max(1, std::min(rank, ranks->maxRank - 1));
    const auto profile = _gameData->GetProfileData<UserProfile>();
    profile->profile->userExperience.currentRank = rank;
    // Runs on the new rank and before Save, so that whatever it changes is saved too.
    profile->profile->userExperience.CheckRankAndExperience();
    profile->Save();
}

// The caller must have checked the rank services, as they are used here without a test. Analytics
// is the exception: it may be absent, and then only the property is left out.
void RankDebugCommand::UpdatePlayRankToBC(bool withAnalytics) const {
    const std::string rankId = _userManager->GetMultiplayerRankedId();
    auto attributes = PlayerAttributes::Of(_database->Get<MultiplayerConfig>()->OverridableVersion(), rankId,
                                           _localization->currentLanguage);
    if (withAnalytics && _analytic) {
        _analytic->SetProperty("player_rank", rankId);
    }
    _brainCloud->Request(std::make_shared<UpdateAttributes>(std::move(attributes)));
}

// Relies on its callers for the database, the game data and the user manager; it checks none of
// them.
void RankDebugCommand::PrintRankInfo(bool withVersion) const {
    const auto config = _database->Get<MultiplayerConfig>();
    Log::Info("Rank Config: {}", Serialize(config->rankDefinition));
    Log::Info("Played Round: {}", _gameData->GetProfileData<UserStatistic>()->statistic->playedRound);
    Log::Info("Player Rank: {}", _userManager->GetMultiplayerRankedId());
    if (withVersion) {
        Log::Info("Multiplayer Version: {}", config->OverridableVersion());
    }
}

void SetPlayedRoundDebugCommand::Execute() {
    if (!HasRankServices()) {
        return;
    }
    // A negative count becomes 0, in the variable too.
    _playedRound = std::max(0, _playedRound);
    _gameData->GetProfileData<UserStatistic>()->statistic->playedRound = _playedRound;
    // The count is stored before this call, which asks for the rank id, so a rank that depends on
    // rounds played is up to date when it is sent.
    UpdatePlayRankToBC(true);
    if (_analytic) {
        _analytic->SetProperty("played_round", _playedRound);
    }
    PrintRankInfo(false);
}

void GetPlayerRankDebugCommand::Execute() {
    if (HasServices(_gameData, _database, _userManager)) {
        PrintRankInfo(true);
    }
}

// Replaces the values just loaded with those in force in the config, so the panel shows the real
// override. Until a database has been injected, the loaded values stay.
void OverrideMultiplayerVersionDebugCommand::OnVariableValueLoaded() {
    if (_database) {
        Override = MultiplayerConfig::IsOverrideVersionEnabled();
        Version = _database->Get<MultiplayerConfig>()->GetOverrideVersion();
    }
}

void OverrideMultiplayerVersionDebugCommand::Execute() {
    if (!HasRankServices()) {
        return;
    }
    // Both settings are written before the update, which reads the version they affect and sends
    // it to the server.
    MultiplayerConfig::SetEnableVersionOverride(Override);
    MultiplayerConfig::SetOverrideVersion(Version);
    UpdatePlayRankToBC(true);
}

void TestUpdatePlayerSkills::Execute() {
    if (Statistic* const statistic = Statistics()) {
        statistic->playerSkills.UpdateNewPlayerSkills();
        Log::Error(SkillText(statistic->playerSkills));
    }
}

void ShowPlayerSkills::Execute() {
    if (Statistic* const statistic = Statistics()) {
        Log::Error(SkillText(statistic->playerSkills));
    }
}

void ShowEvents::Execute() {
    if (!HasServices(_challengeEventSystem)) {
        return;
    }
    for (const ChallengeEventConfig& config : _challengeEventSystem->GetEventConfigs()) {
        Log::Info(config.ToString());
    }
}

void ShowAvailableEvents::Execute() {
    if (!HasServices(_challengeEventSystem)) {
        return;
    }
    const std::vector<ChallengeEventConfig> events = _challengeEventSystem->GetAvailableEventConfigs();
    // Logged before the loop, so that an empty list still leaves a line.
    Log::Info("Event Count: {}", events.size());
    for (const ChallengeEventConfig& config : events) {
        Log::Info(config.ToString());
    }
}

void SwitchTimeCommand::Execute() {
    TimeSystem::SwitchTime();
}

void LogTimeCommand::Execute() {
    TimeSystem::LogTime();
}

void KeyTest::Execute() {
    const std::u32string key32 = ToUtf32(key);
    // Only the first character counts: "ab" gives the keys around "a". UTF-32 makes that a whole
    // character, not a byte, and the test for empty text is needed because `front` on an empty
    // string is undefined.
    const std::u32string around =
        key32.empty() ? std::u32string() : QwertyKeyBoardHandler::GetKeysAround(key32.front());
    Log::Info("KeyTest: {}: {}", key, ToUtf8(around));
}

} // namespace plinkary
