/*
 * Sets up the letter rounds of a match and rescores answers that start with the letter. The round
 * index, letter and category are written into the mode and round data, where the second player's
 * start finds them instead of drawing again. The plain letter handler goes first and draws its
 * round, so that the free-style handler can then avoid it. Each path through OnStart must lead to
 * the callback, directly or through the listener that shows the letter, or the round would not go
 * on. The word-list handler shares only the rescoring and draws a letter for whatever category the
 * round already has.
 */
#include "round/modes/handlers/LetterModeHandlers.h"

#include "core/config/PVGameDatabase.h"
#include "core/player/UserCategory.h"
#include "core/saves/GameData.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/collections/Lists.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "round/categories/CategoryDB.h"
#include "round/controller/CoreGameController.h"
#include "round/modes/handlers/ArcadeComboBonusModeHandler.h"
#include "round/modes/handlers/QuickDrawModeHandler.h"
#include "round/topics/CategoryRandom.h"

#include <algorithm>
#include <numeric>

namespace plinkary {

namespace {

/// Drawn among a full match's rounds whatever this match's length, so a shorter one may have no letter round.
constexpr int roundsToDrawFrom = MatchData::TOTAL_VERSUS_ROUND;

bool IsLetterRound(const LetterRoundBonusMode& mode, const MatchData& match, const RoundPtr& round) {
    return IndexOf(match.rounds, round) == mode.letterRoundIndex;
}

bool IsFirstPlayer(const RoundData& round) {
    // True until a player of the round is marked as played, so the draw has to happen before that
    // mark is set.
    return std::ranges::none_of(round.players, &RoundPlayerData::played);
}

void Announce(const LetterSignal& onLetterCreate, const std::string& letter, const Callback<>& callback) {
    if (onLetterCreate.HasListeners()) {
        onLetterCreate.Emit(callback, letter);
    } else {
        callback();
    }
}

/// Tells whether it changed the score.
bool OverrideScore(const FreeStyleLetterRoundMode& mode, AnswerViewModel& answer) {
    // Only the answer is lowered, so the mode's letter must already be lower case: "Banana"
    // matches "b" but not "B". The check for an empty letter keeps an empty answer from matching
    // when no letter was drawn.
    const bool matches =
        answer.isValidAnswer() && !mode.letter.empty() && ToLower(Utf16Substring(answer.answer, 0, 1)) == mode.letter;
    if (matches) {
        answer.score = mode.overrideScoreForMatchingLetter;
    }
    return matches;
}

} // namespace

void LetterBonusModeHandler::OnStart(Callback<> callback) {
    LetterRoundBonusMode& mode = *_gameModeData;
    // A negative index means that no round has been drawn yet. The result is stored in the mode
    // data, so later starts with the same data keep to it.
    if (mode.letterRoundIndex < 0) {
        mode.letterRoundIndex = Random::Range(0, roundsToDrawFrom);
    }
    if (!IsLetterRound(mode, *_matchData, _roundData.Shared())) {
        callback();
        return;
    }
    // Both handlers have later start priorities, 1 and 3 against 0 here, so they are removed
    // before their own start is due.
    _coreGameController->UnRegisterGameModeHandler(typeid(QuickDrawModeHandler));
    _coreGameController->UnRegisterGameModeHandler(typeid(ArcadeComboBonusModeHandler));

    const bool isFirstPlayer = IsFirstPlayer(*_roundData);
    // The second player must not draw: the category comes from the id that the first player's
    // start stored below.
    const CategoryPtr category =
        isFirstPlayer ? ChooseCategory() : _gameDatabase->Get<CategoryDB>()->GetCategoryById(_roundData->categoryId);
    if (!category) {
        callback();
        return;
    }
    _roundData->categoryId = category->id;
    // A letter set beforehand survives the first player's start even if ChooseCategory had to fall
    // back. With "q" set and a category for "b" drawn, the mode keeps "q" while "b" is announced.
    // For the second player the category's letter replaces it.
    if (!isFirstPlayer || mode.letter.empty()) {
        mode.letter = category->letter;
    }
    Announce(onLetterCreate, category->letter, callback);
}

// Goes from the strictest wish to the loosest: the preset letter, then a random category with a
// letter, then a random category with no such demand. The result can still be null, which OnStart
// checks.
CategoryPtr LetterBonusModeHandler::ChooseCategory() const {
    const LocalizationSystem* loc = _localizationSystem.TryGet();
    const auto categories = _gameDatabase->Get<CategoryDB>();
    const auto played = _gameData->GetProfileData<UserCategory>();
    const bool nonUS = _matchData->IsNonUSMatch();

    CategoryPtr category;
    if (!ModeData().letter.empty()) {
        category = categories->GetLetterCategoryByLetter(loc, ModeData().letter, nonUS);
    }
    if (!category) {
        category = CategoryRandom::GetRandomCategoryWithLetter(loc, *categories, *played, nonUS);
    }
    return category ? category : CategoryRandom::GetRandomCategory(loc, *categories, *played, nonUS);
}

void FreeStyleLetterRoundModeHandler::OnStart(Callback<> callback) {
    FreeStyleLetterRoundMode& mode = *_gameModeData;
    if (mode.letterRoundIndex < 0) {
        mode.letterRoundIndex = DrawRoundIndex();
    }
    const bool isLetterRound = IsLetterRound(mode, *_matchData, _roundData.Shared());
    // The second player skips the draw and uses the stored letter and category.
    if (isLetterRound && IsFirstPlayer(*_roundData)) {
        DrawCategoryAndLetter();
    }
    if (isLetterRound && !mode.letter.empty()) {
        Announce(onLetterCreate, mode.letter, callback);
    } else {
        callback();
    }
}

int FreeStyleLetterRoundModeHandler::DrawRoundIndex() const {
    std::vector<int> candidates(roundsToDrawFrom);
    std::iota(candidates.begin(), candidates.end(), 0);
    if (const auto plainMode = _matchData->gameModeData.Find<LetterRoundBonusMode>()) {
        // If the plain mode has round 2, the draw is among 0, 1, 3 and so on. An index that is
        // still negative removes nothing.
        std::erase(candidates, plainMode->letterRoundIndex);
    }
    return ChooseRandomly(candidates);
}

/// Leaves a plain round when no category has an answer with a letter of the die.
void FreeStyleLetterRoundModeHandler::DrawCategoryAndLetter() {
    const auto categories = _gameDatabase->Get<CategoryDB>();
    auto candidates = CategoryRandom::GetSelectableRandomCategories(_localizationSystem.TryGet(), *categories,
                                                                    *_gameData->GetProfileData<UserCategory>(),
                                                                    _matchData->IsNonUSMatch());
    // The loop takes the first category that yields a letter, so the shuffle is what makes the
    // choice random.
    Random::Shuffle(candidates);

    for (const std::string& id : candidates) {
        // Each try overwrites the letter. If every candidate fails, it ends up empty, so OnStart
        // announces nothing and no answer is rescored, and the round keeps its category.
        _gameModeData->letter = categories->GetCategoryById(id)->GetAvailableRandomLetter();
        if (!ModeData().letter.empty()) {
            _roundData->categoryId = id;
            Log::Error("{} > Letter Round: {}", id, ModeData().letter);
            return;
        }
    }
}

void FreeStyleLetterRoundModeHandler::GetBonusScoreForAnswer(BonusScoresList& /*bonusScores*/, int /*index*/,
                                                             AnswerViewModel& answer, Seconds /*time*/) {
    // The new score replaces the answer's own, so no entry goes into the bonus list.
    if (OverrideScore(ModeData(), answer)) {
        onOverrideScore.Emit(answer);
    }
}

void FreeStyleLetterRoundWordListModeHandler::OnStart(Callback<> callback) {
    const CategoryPtr category = _gameDatabase->Get<CategoryDB>()->GetCategoryById(_roundData->categoryId);
    if (ModeData().enabled && category) {
        _gameModeData->letter = category->GetAvailableRandomLetter();
    }
    callback();
}

void FreeStyleLetterRoundWordListModeHandler::GetBonusScoreForAnswer(BonusScoresList& /*bonusScores*/, int /*index*/,
                                                                     AnswerViewModel& answer, Seconds /*time*/) {
    // The flag is checked again because a disabled start leaves any earlier letter in the mode
    // data.
    if (ModeData().enabled && OverrideScore(ModeData(), answer)) {
        onOverrideScore.Emit(answer);
    }
}

} // namespace plinkary
