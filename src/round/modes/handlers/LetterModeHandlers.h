#pragma once

#include "foundation/Signal.h"
#include "round/categories/Category.h"
#include "round/modes/GameModeHandler.h"
#include "round/modes/GameModes.h"

namespace plinkary {

class CoreGameController;
class GameData;
class LocalizationSystem;
class MatchData;
class PVGameDatabase;
class RoundData;

/// Asks for the letter to be shown. The round's start waits for the callback; with no listener it goes on at once.
using LetterSignal = Signal<Callback<>, const std::string&>;

/// Plays one round of the match in a letter category. Its first player draws it, and the second gets the same.
class LetterBonusModeHandler final : public BaseGameModeHandler<LetterRoundBonusMode>, public IStartRoundHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    /// First of all, since it switches later start hooks off.
    int Priority() const override { return 0; }
    void OnStart(Callback<> callback) override;

    LetterSignal onLetterCreate;

private:
    CategoryPtr ChooseCategory() const;

    Inject<RoundData> _roundData{this};
    Inject<MatchData> _matchData{this};
    Inject<CoreGameController> _coreGameController{this};
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<LocalizationSystem> _localizationSystem{this};
};

/// Plays one round of the match in an ordinary category with a letter. From that round on, valid answers that start
/// with the letter get a fixed score.
class FreeStyleLetterRoundModeHandler final : public BaseGameModeHandler<FreeStyleLetterRoundMode>,
                                              public IStartRoundHandler,
                                              public IBonusScoreHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    int Priority() const override { return 1; }
    void OnStart(Callback<> callback) override;
    void GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index, AnswerViewModel& answer,
                                Seconds time) override;

    LetterSignal onLetterCreate;
    /// With the answer as it now scores.
    Signal<const AnswerViewModel&> onOverrideScore;

private:
    int DrawRoundIndex() const;
    void DrawCategoryAndLetter();

    Inject<RoundData> _roundData{this};
    Inject<MatchData> _matchData{this};
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<LocalizationSystem> _localizationSystem{this};
};

/// The free-style letter round of the QA word-list tool: a new letter at each start, and no dialog.
class FreeStyleLetterRoundWordListModeHandler final : public BaseGameModeHandler<FreeStyleLetterRoundWordListMode>,
                                                      public IStartRoundHandler,
                                                      public IBonusScoreHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    int Priority() const override { return 1; }
    void OnStart(Callback<> callback) override;
    void GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index, AnswerViewModel& answer,
                                Seconds time) override;

    Signal<const AnswerViewModel&> onOverrideScore;

private:
    Inject<RoundData> _roundData{this};
    Inject<PVGameDatabase> _gameDatabase{this};
};

} // namespace plinkary
