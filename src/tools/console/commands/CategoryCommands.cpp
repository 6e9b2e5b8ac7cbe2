/*
 * Carries out the console commands that inspect and edit the played-category record and that tune
 * bots, the played round count and the arcade mode. Each Execute first checks its injected
 * services with HasServices and does nothing when the check fails. The two listing commands push a
 * view that keeps the UserCategory record and makes its rows from it again whenever another mode
 * is chosen. The other commands write into the profile or config objects they fetch.
 * IsPlainEnabled decides which categories count, for the playable list and the test list alike.
 */
#include "tools/console/commands/CategoryCommands.h"

#include "backend/players/UserInfoManager.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/saves/GameData.h"
#include "foundation/Random.h"
#include "foundation/text/Strings.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotAIResponseHandler.h"
#include "matches/manager/MatchManager.h"
#include "round/categories/CategoryDB.h"
#include "round/config/GameModeConfig.h"
#include "round/modes/GameModes.h"
#include "round/statistics/UserStatistic.h"
#include "tools/console/DebugConsole.h"

#include <algorithm>

namespace plinkary {
namespace {

using GameMode = UserCategory::GameMode;

// Index 1 is TimeTrial and every other index falls back to Vorn. The numbers must agree with the
// order of ModeNames, which fills the dropdown: a third mode would need a case here, or choosing
// index 2 would list Vorn's rows under its name.
GameMode ModeOf(int index) {
    return index == 1 ? GameMode::TimeTrial : GameMode::Vorn;
}

std::vector<std::string> ModeNames() {
    std::vector<std::string> names;
    for (const GameMode mode : EnumValues<GameMode>()) {
        names.push_back(EnumName(mode));
    }
    return names;
}

bool IsPlainEnabled(const Category& category) {
    return category.enable && !category.hasLetter();
}

// Returns the first entry whose dynamic type is exactly ArcadeComboBonusMode, or null. A class
// derived from it does not match, and the exact match is what makes the static_cast valid. The
// pointer does not own the mode, so use it only while the list keeps that entry.
ArcadeComboBonusMode* FindArcade(const std::vector<GameModePtr>& modes) {
    for (const GameModePtr& mode : modes) {
        const BaseGameMode* const base = mode.get();
        // The null test has to come first, since typeid throws when it is given a dereferenced
        // null pointer to a polymorphic class.
        if (base && typeid(*base) == typeid(ArcadeComboBonusMode)) {
            return static_cast<ArcadeComboBonusMode*>(mode.get());
        }
    }
    return nullptr;
}

} // namespace

ModeFilteredViewBuilder::ModeFilteredViewBuilder(std::string title, std::shared_ptr<UserCategory> record)
    : ConsoleViewBuilder(std::move(title)), userCategory(std::move(record)) {}

// The index is stored before the rebuild because OnPrepareToShow reads it for both the dropdown
// and the rows.
void ModeFilteredViewBuilder::OnFilterTypeChanged(int index) {
    selectedIndex = index;
    OnPrepareToShow();
}

// Builds the view from nothing each time. The old nodes go first, or a second call would add
// another dropdown and list below the first. Rebuild comes last, when the rows are in place.
void ModeFilteredViewBuilder::OnPrepareToShow() {
    RemoveAllNodes();
    AddDropdown("Game Mode", selectedIndex, ModeNames(), {this, &ModeFilteredViewBuilder::OnFilterTypeChanged});
    AddRows(ModeOf(selectedIndex));
    Rebuild();
}

ShowAllCategoryPlayedViewBuilder::ShowAllCategoryPlayedViewBuilder(std::shared_ptr<UserCategory> record)
    : ModeFilteredViewBuilder("Played Categories", std::move(record)) {}

void ShowAllCategoryPlayedViewBuilder::AddRows(GameMode mode) {
    const UserCategory::PlayCounts& played = userCategory->GetDictByGameMode(mode);
    std::vector<std::string> ids;
    for (const auto& [id, count] : played) {
        ids.push_back(id);
    }
    std::ranges::sort(ids, [](const std::string& a, const std::string& b) { return CompareCollated(a, b) < 0; });
    for (const std::string& id : ids) {
        // The ids came from this same container, so at() finds each of them. Counts below 1 are
        // left out: A 3, B 0 and C 1 give the two rows "A - 3" and "C - 1".
        if (const int count = played.at(id); count > 0) {
            AddText(fmt::format("{} - {}", id, count));
        }
    }
}

ShowAllCategoryPlayableViewBuilder::ShowAllCategoryPlayableViewBuilder(std::shared_ptr<UserCategory> record,
                                                                       std::vector<std::shared_ptr<Category>> list)
    : ModeFilteredViewBuilder("Playable Categories", std::move(record)), categories(std::move(list)) {}

void ShowAllCategoryPlayableViewBuilder::AddRows(GameMode mode) {
    // Fetched once for the chosen mode, so a category held back in one mode can still be listed in
    // the other.
    const std::vector<std::string> excluded = userCategory->GetLastListPlayedCategory(mode);
    for (const auto& category : categories) {
        if (category && IsPlainEnabled(*category) && std::ranges::find(excluded, category->id) == excluded.end()) {
            AddText(category->id + " : " + category->name);
        }
    }
}

void ShowAllCategoryPlayedCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    // Set after the service check, so a failed run leaves the flag alone. The console has to stay
    // open for the view pushed next.
    shouldCloseAfterExecuted = false;
    DebugConsole::Get().PushView(
        std::make_shared<ShowAllCategoryPlayedViewBuilder>(_gameData->GetProfileData<UserCategory>()));
}

void ResetAllCategoryPlayedCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    const auto record = _gameData->GetProfileData<UserCategory>();
    record->normalCategoriesPlayed.clear();
    record->timeTrialCategoriesPlayed.clear();
}

void ClearTrashCategoryPlayedCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    const auto record = _gameData->GetProfileData<UserCategory>();
    // The trimming comes before Save, so that the trimmed record is the one saved.
    record->ClearTrashData();
    record->Save();
}

// Gives a play count to a random part of the plain enabled categories. Each gets a random key,
// sorting by key shuffles them, and all but the first numberExceptCategory receive countNumber.
// With keys A 40, B 7, C 40 and an exception count of 1, the order is B, A, C, so B is spared
// while A and C are set.
void SetCategoryPlayedCommand::Execute() {
    if (!HasServices(_gameData, _database)) {
        return;
    }
    const auto record = _gameData->GetProfileData<UserCategory>();
    // Both modes are emptied although only gameMode is filled below, so no earlier counts mix with
    // the test list.
    record->normalCategoriesPlayed.clear();
    record->timeTrialCategoriesPlayed.clear();
    std::vector<std::pair<int, std::shared_ptr<Category>>> keyed;
    for (const auto& category : _database->Get<CategoryDB>()->categories) {
        if (category && IsPlainEnabled(*category)) {
            keyed.emplace_back(Random::Range(0, 100), category);
        }
    }
    // Compares the keys alone; comparing whole pairs would go on to the pointers. Equal keys keep
    // their table order.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::shared_ptr<Category>>::first);
    // The clamp matters because i is unsigned: a negative setting would become a huge index and no
    // category would be set. A setting at or above the number of candidates also sets none.
    for (std::size_t i = std::max(0, numberExceptCategory); i < keyed.size(); ++i) {
        record->SetCategoryPlayCount(keyed[i].second->id, countNumber, gameMode);
    }
}

void ShowAllCategoryPlayableCommand::Execute() {
    if (!HasServices(_gameData, _database)) {
        return;
    }
    shouldCloseAfterExecuted = false;
    DebugConsole::Get().PushView(std::make_shared<ShowAllCategoryPlayableViewBuilder>(
        _gameData->GetProfileData<UserCategory>(), _database->Get<CategoryDB>()->categories));
}

void SetPlayedRoundCommand::Execute() {
    if (!HasServices(_gameData, _brainCloud, _userManager, _database, _localization)) {
        return;
    }
    // Negative input is stored as 0. The count is written before the request is built, so the
    // attributes are gathered with the new count already in place.
    _gameData->GetProfileData<UserStatistic>()->statistic->playedRound = std::max(0, _playedRound);
    _brainCloud->Request(std::make_shared<UpdateAttributes>(
        PlayerAttributes::Of(_database->Get<MultiplayerConfig>()->OverridableVersion(),
                             _userManager->GetMultiplayerRankedId(), _localization->currentLanguage)));
}

void BotAICommand::Execute() {
    if (!HasServices(database, _botAIResponseHandler)) {
        return;
    }
    const auto config = database->Get<BotAIConfig>();
    // Both settings go into the config before the handler is asked to generate times; the other
    // way round, that call would run with the old ones still there.
    config->botResponseMinute.SetRange(lowerBound, upperBound);
    config->botResponseImmediately = shouldResponseImmediately;
    _botAIResponseHandler->GenerateAllBotResponseTime();
}

AutoWinBotAICommand::AutoWinBotAICommand() : DebugCommand("BotAI/Auto Win Bot") {
    Variable("ThisCommandWillMakeBot", ThisCommandWillMakeBot);
    Variable("AlwaysLoseByDisablingTheAbility", AlwaysLoseByDisablingTheAbility);
    Variable("ToGenerateFakeAnswers", ToGenerateFakeAnswers);
    Variable("WhichMeansYouNeedTo", WhichMeansYouNeedTo);
    Variable("AnswerAtLeast1InOrderToWin", AnswerAtLeast1InOrderToWin);
    Variable("Active", Active);
}

void AutoWinBotAICommand::Execute() {
    if (HasServices(database)) {
        // Active is copied whether true or false, so running the command with it off clears the
        // setting again.
        database->Get<BotAIConfig>()->botAutoLose = Active;
    }
}

void ArcadeDebugCommand::Execute() {
    if (!HasServices(_gameDatabase, _matchManager)) {
        return;
    }
    // The match's modes are searched first, and the config's only when the match has no arcade
    // mode. When both have one, the write goes through the match's entry.
    ArcadeComboBonusMode* arcade = FindArcade(_matchManager->gameModeMasterData.gameModes);
    if (!arcade) {
        arcade = FindArcade(_gameDatabase->Get<GameModeConfig>()->gameModes);
    }
    if (arcade) {
        arcade->incorrectValueBreak = incorrectValueBreak;
    }
}

} // namespace plinkary
