#pragma once

#include "engine/Object.h"
#include "foundation/Signal.h"
#include "round/controller/ICoreGameListener.h"
#include "round/match/MatchData.h"
#include "round/modes/GameModeHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace plinkary {

class AnswerJudge;
class CategoryDB;
class Component;
class CoreGameUI;
class GameData;
class GameEventManager;
class IChallengeProgress;
class IGameModeUIHandler;
class LocalizationSystem;
class PVGameDatabase;
class UIManager;

/// Runs the last round of a match: judges each answer, passes it through the match's game modes and tells the
/// listeners. It draws nothing, keeps no clock and saves nothing; whoever made it saves the turn on `OnEndGame`.
///
/// With a screen: `RunGame`, then the screen calls `RequestStartRound`, `SubmitAnswer` and `RequestEndRound`.
/// For a bot: `RunGameWithAI` and `AIRequestStartRound` take the place of the first two.
class CoreGameController : public Object {
public:
    /// The time of an answer that was replayed or made by a bot. It earns no bonus for speed.
    static constexpr Seconds noTiming{-1};

    CoreGameController();
    ~CoreGameController() override;

    /// Takes the match from the in-memory cache.
    virtual void PrepareData();
    /// Shows the round screen, with a `Handle<CoreGameController>` as its parameter.
    virtual void RunGame();
    virtual void RunGameWithAI(const std::vector<IGameModeUIHandler*>& uiHandlers, MatchPtr matchData,
                               CategoryPtr roundCategory);

    /// Builds the mode handlers and runs their start hooks, each waiting for the last. A repeat is ignored.
    virtual void RequestStartRound();
    /// Runs the start hooks within the call. They may change the category.
    virtual void AIRequestStartRound();
    virtual void PauseRound(bool paused);

    /// `time` is how long the round's clock has run. An `autoplay` answer counts for the round alone.
    /// Answers are ignored before the round has a category and after its end.
    virtual void SubmitAnswer(const std::string& rawInput, bool isExtraAnswer, Seconds time, bool autoplay);
    /// Submits an answer that the player has not found yet.
    virtual void RequestExtraAnswer(Seconds timeElapsed);
    virtual bool CheckDuplicateAnswer(const AnswerViewModel& answer) const;
    /// Goes on in another category, keeping the answers. An empty id picks one.
    void RequestNextRound(const std::string& categoryId);
    /// A round ends once.
    virtual void RequestEndRound();

    /// For the QA tools: plays again, in another category. The second runs the start hooks again too.
    virtual void RequestNewGame(const CategoryPtr& newCategory);
    virtual void RequestNewGameWordListTool(const CategoryPtr& newCategory);

    /// Listeners are called in the order of registration, once each, for as long as they exist.
    template <class Listener>
    void Register(Listener& listener) {
        Register(listener, Lifetime(&listener));
    }
    void Register(ICoreGameListener& listener, Lifetime lifetime);
    void UnRegister(const ICoreGameListener& listener);
    /// Switches the mode with that handler class off for this round.
    void UnRegisterGameModeHandler(std::type_index type);

    const MatchPtr& GetMatchData() const { return _matchData; }
    const RoundPtr& GetRoundData() const { return _roundData; }
    /// In the order of submission, wrong ones included and duplicates left out.
    const std::vector<AnswerViewModel>& AnswerViewModels() const { return _answerViewModels; }
    const BonusScoresList& BonusScores() const { return _bonusScores; }
    /// Also after a round was left because its category is not on this device; `OnEndGame` is not raised then.
    bool HasEnded() const { return _hasEnded; }
    UIManager& UiManager() const { return *_uiManager; }
    /// Null until the screen has been created, and in a bot's round.
    template <class Screen = CoreGameUI>
    Screen* CoreGameUi() const {
        return dynamic_cast<Screen*>(_coreGameUI.Get());
    }

    std::shared_ptr<CategoryDB> categoryDb;
    /// Null until the round is set up.
    CategoryPtr category;
    /// Where a match without a scoring mode gets one from.
    GameModeData gameModeMasterData;
    /// The QA word-list tool is playing.
    bool isWordListVerifyFlow = false;
    /// After the end hooks and the listeners.
    Signal<> OnEndGame;

protected:
    /// Takes the match, its last round and the tables.
    void LoadMatch(MatchPtr matchData);
    /// Shows a screen that implements `IRoundScreen`, or leaves the round when it cannot be played.
    bool ShowRoundScreen(std::string_view name);

    virtual void PrepareLogic();
    /// False for a round whose own mode does the scoring.
    virtual bool NeedsScoringMode() const { return true; }
    virtual void OnRoundSetupComplete(const RoundData& roundData);
    virtual void OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer);
    virtual void OnSubmitValidAnswer(const AnswerViewModel& answer, const std::string& rawAnswer, Seconds time);
    virtual void NoMoreAnswer(bool isExtraAnswer);
    virtual void NextRound(const std::string& categoryId);

    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<GameData> _gameData{this};
    Inject<IChallengeProgress> _challengeEventSystem{this};
    Inject<LocalizationSystem> _localizationSystem{this};

private:
    struct Registration {
        ICoreGameListener* listener;
        Lifetime lifetime;
    };

    Routine PreStartRoundRountine();
    Routine StartRoundRountine();
    /// Calls a start hook and waits for its callback, for a frame at least.
    template <class Hook>
    Routine RunStartHook(Hook* handler, void (Hook::*hook)(Callback<>));

    void EnsureScoringMode();
    bool RestartIn(const CategoryPtr& newCategory);
    void LeaveRound();
    AnswerViewModel StoreAndScore(const AnswerViewModel& judged, bool isExtraAnswer, Seconds time);
    void NotifyBonuses(const AnswerViewModel& answer, int index, bool scoreChanged) const;
    bool IsEveryAnswerFound() const;
    bool HasStoredAnswer(std::string_view stripped) const;

    template <class Hook>
    std::vector<Hook*> HandlersOf() const;
    template <class Hook>
    std::vector<Hook*> HandlersOf(int (Hook::*priority)() const) const;
    template <class Hook, class... Parameters, class... Args>
    void CallActiveHandlers(void (Hook::*hook)(Parameters...), Args&&... args) const;
    template <class... Parameters, class... Args>
    void Notify(void (ICoreGameListener::*event)(Parameters...), const Args&... args) const;

    MatchPtr _matchData;
    RoundPtr _roundData;
    std::vector<AnswerViewModel> _answerViewModels;
    BonusScoresList _bonusScores;
    std::vector<Registration> _listeners;
    /// Gives the handlers the match, the round and this controller. Null until they are built.
    std::unique_ptr<Container> _roundContainer;
    /// In the order of the match's modes.
    std::vector<std::unique_ptr<IGameModeHandler>> _handlers;
    /// Made again whenever the category changes.
    std::unique_ptr<AnswerJudge> _judge;
    CategoryPtr _judgedCategory;
    Handle<Component> _coreGameUI;
    bool _isHeadless = false;
    bool _hasEnded = false;
};

} // namespace plinkary
