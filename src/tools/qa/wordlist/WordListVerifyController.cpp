/*
 * Sets up the play-test scene and starts its first round. The tester's gender is asked first, and
 * the answer creates the game controller, connects the round recorder to it and opens the category
 * list. Choosing a category builds a local match with a fixed id, gives it the tool's game modes
 * and runs the game. Later rounds are requested by TestingFunctionality, not from here.
 */
#include "tools/qa/wordlist/WordListVerifyController.h"

#include "core/config/PVGameDatabase.h"
#include "core/debug/DebugMode.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "foundation/Log.h"
#include "round/categories/CategoryDB.h"
#include "round/categories/CategoryListParameter.h"
#include "round/config/GameModeConfig.h"
#include "round/controller/CoreGameController.h"
#include "round/match/UserMatch.h"
#include "round/modes/GameModes.h"
#include "tools/qa/wordlist/TestingFunctionality.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/StandardConfirmDialog.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void WordListVerifyController::Start() {
    // Fetched before the dialog opens, because ConfirmSex uses it as soon as the tester answers.
    _testingFunctionality = &GetNode().GetOrAddComponent<TestingFunctionality>();
    _uiManager->Show<StandardConfirmDialog>(StandardConfirm{
        .message = std::string(genderQuestion),
        .disableBackKey = true,
        .textAccept = "Female",
        .textReject = "Male",
        .onAccept = {this, [this] { ConfirmSex(Gender::Female); }},
        .onReject = {this, [this] { ConfirmSex(Gender::Male); }},
    });
}

void WordListVerifyController::ConfirmSex(Gender gender) {
    _coreGameController = std::make_unique<CoreGameController>();
    // The controller is made by hand and not by the scene, so its dependencies have to be filled
    // in explicitly before it is used.
    Container::Global().Inject(*_coreGameController);
    _coreGameController->isWordListVerifyFlow = true;
    // True asks for the rating screen at the end of the rounds; with false they would be saved
    // straight away.
    _testingFunctionality->SetGameController(*_coreGameController, true, gender);

    const auto categories = _database->Get<CategoryDB>();
    // The list below takes front() as its default, which is undefined for an empty vector.
    if (categories->categories.empty()) {
        Log::Error("The word-list tool has no categories to offer");
        return;
    }
    _uiManager->Show(CategoryListParameter::screenName,
                     CategoryListParameter{
                         .categoryDb = categories,
                         .categories = IdsOf(categories->categories),
                         .defaultCategory = categories->categories.front()->id,
                         .onSelectCategory = {this, &WordListVerifyController::StartFirstRound},
                     });
}

// Does nothing without a category, so the tester stays where the list left them.
void WordListVerifyController::StartFirstRound(const CategoryPtr& category) {
    if (!category || !_coreGameController) {
        return;
    }
    const auto player = _gameData->GetProfileData<UserProfile>()->profile;
    const MatchPtr match = MatchData::CreateGameAndInitializeRound(category->id, {player});
    match->id = std::string(testMatchId);

    std::vector<GameModePtr>& modes = match->gameModeData.gameModes;
    // Takes the first scoring mode and stops. It is copied into a new object, so that what the
    // match does to its mode leaves the shared configuration alone.
    for (const GameModePtr& mode : _database->Get<GameModeConfig>()->gameModes) {
        if (std::dynamic_pointer_cast<ScoringMode>(mode)) {
            modes.push_back(std::make_shared<ScoringMode>(static_cast<const ScoringMode&>(*mode)));
            break;
        }
    }
    modes.push_back(std::make_shared<DebugWordToolMode>());
    auto letterRound = std::make_shared<FreeStyleLetterRoundWordListMode>();
    letterRound->letterRoundIndex = 0;
    // The letter round is added in either case but enabled only when the debug option is on and
    // the category has no letter of its own. A category with letter "B", say, gets it disabled.
    letterRound->enabled = DebugMode::EnableAlternativeBonusRoundWordListTool() && category->letter.empty();
    modes.push_back(letterRound);

    MemCached::Set(MatchData::CacheKey, match, MemCached::infinity);
    const auto userMatch = _gameData->GetProfileData<UserMatch>();
    // The mode list was put together by hand above, so mode selection is turned off and saved
    // before the game runs.
    userMatch->enableModeSelect = false;
    userMatch->Save();

    // The controller and the match's last round must name the same category before RunGame, which
    // comes last because it starts play with what has been set up here.
    _coreGameController->category = category;
    match->LastRound()->categoryId = category->id;
    _coreGameController->RunGame();
}

} // namespace plinkary
