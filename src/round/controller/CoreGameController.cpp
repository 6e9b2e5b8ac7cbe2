/*
 * Plays one round: start hooks run by priority, then each submitted text is judged, offered to the
 * active mode handlers, checked for duplicates, stored, scored and given bonuses. LoadMatch must
 * come first, since it fills the match, round and category table that the other steps read;
 * PrepareLogic then builds the handlers, and answers are accepted once a category is set. Modes
 * and listeners can change this state in the middle of a call, so the code copies lists, keeps
 * indexes and reads flags late. _hasEnded closes the round to further answers and to a second end.
 */
#include "round/controller/CoreGameController.h"

#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/UserCategory.h"
#include "core/player/UserDayPlayInfo.h"
#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "round/categories/CategoryDB.h"
#include "round/controller/RoundServices.h"
#include "round/judging/AnswerJudge.h"
#include "round/judging/BlackListFilter.h"
#include "round/judging/CategoryProcessor.h"
#include "round/modes/GameModeHandlerFactory.h"
#include "round/modes/GameModeUIHandler.h"
#include "round/modes/GameModes.h"
#include "round/topics/CategoryRandom.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

#include <algorithm>

namespace plinkary {

// Finds the handlers that implement a hook by casting, in match order. Switched-off handlers are
// included, so callers test IsActive themselves. The pointers are borrowed from _handlers.
template <class Hook>
std::vector<Hook*> CoreGameController::HandlersOf() const {
    std::vector<Hook*> hooks;
    for (const auto& handler : _handlers) {
        if (auto* hook = dynamic_cast<Hook*>(handler.get())) {
            hooks.push_back(hook);
        }
    }
    return hooks;
}

// Lower priorities come first. The sort is stable, so equal priorities keep the order of the
// match's modes: 2, 1, 1 run as second, third, first.
template <class Hook>
std::vector<Hook*> CoreGameController::HandlersOf(int (Hook::*priority)() const) const {
    auto hooks = HandlersOf<Hook>();
    std::ranges::stable_sort(hooks, {}, priority);
    return hooks;
}

// IsActive is read just before each call, so a handler can switch off a later one. The arguments
// are not forwarded, because a value moved into the first handler would be gone for the second.
template <class Hook, class... Parameters, class... Args>
void CoreGameController::CallActiveHandlers(void (Hook::*hook)(Parameters...), Args&&... args) const {
    for (Hook* handler : HandlersOf<Hook>()) {
        if (handler->IsActive) {
            (handler->*hook)(args...);
        }
    }
}

template <class... Parameters, class... Args>
void CoreGameController::Notify(void (ICoreGameListener::*event)(Parameters...), const Args&... args) const {
    // A listener may register or unregister while it is being told.
    for (const Registration& registration : std::vector(_listeners)) {
        // Tested for each listener in turn, since an earlier one may have destroyed it during this
        // event.
        if (registration.lifetime.IsAlive()) {
            (registration.listener->*event)(args...);
        }
    }
}

CoreGameController::CoreGameController() = default;
// Defaulted here, where AnswerJudge is complete; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
CoreGameController::~CoreGameController() = default;

void CoreGameController::Register(ICoreGameListener& listener, Lifetime lifetime) {
    // Dead entries go first: a new listener may sit at a dead one's address and would otherwise
    // pass for already registered.
    std::erase_if(_listeners, [](const Registration& known) { return !known.lifetime.IsAlive(); });
    if (std::ranges::find(_listeners, &listener, &Registration::listener) == _listeners.end()) {
        _listeners.push_back({&listener, std::move(lifetime)});
    }
}

void CoreGameController::UnRegister(const ICoreGameListener& listener) {
    std::erase_if(_listeners, [&](const Registration& known) { return known.listener == &listener; });
}

void CoreGameController::UnRegisterGameModeHandler(std::type_index type) {
    for (IGameModeHandler* handler : HandlersOf<IGameModeHandler>()) {
        // Compares the exact dynamic class, so a handler derived from the given type stays on. The
        // handler is not removed, which keeps the pointers held by a running start routine valid.
        if (type == typeid(*handler)) {
            handler->IsActive = false;
        }
    }
}

// Opening the round

void CoreGameController::LoadMatch(MatchPtr matchData) {
    // Checked before anything is assigned, so a throw leaves the controller as it was.
    if (!matchData || !matchData->LastRound()) {
        throw std::invalid_argument("There is no match with a round to play");
    }
    _matchData = std::move(matchData);
    _roundData = _matchData->LastRound();
    BlackListFilter::Get().Load();
    categoryDb = _database->Get<CategoryDB>();
}

void CoreGameController::PrepareData() {
    LoadMatch(MemCached::Get<MatchPtr>(MatchData::CacheKey));
    if (_matchData->players.size() >= 2 && _matchData->rounds.size() >= 2) {
        _gameEvent->Track(GameEvent::Game::Repeat_VS_Play);
    }
}

void CoreGameController::RunGame() {
    PrepareData();
    _gameEvent->Track(GameEvent::BGM::GameEnter);
    // A round left for want of its category does not count as play time.
    if (ShowRoundScreen("Game.CoreGameUI")) {
        _gameData->GetProfileData<UserDayPlayInfo>()->TriggerPlayTime();
    }
}

bool CoreGameController::ShowRoundScreen(std::string_view name) {
    if (!categoryDb->GetCategoryById(_roundData->categoryId)) {
        LeaveRound();
        return false;
    }
    const UIBuilderPtr request = _uiManager->Show(name, Handle(this));
    // The callback is handed to the request itself, so it holds the request weakly; a strong
    // capture could keep the request alive through its own callback.
    request->AddEventOnShow(
        {this, [this, shown = std::weak_ptr(request)] { _coreGameUI = _uiManager->FindUI(shown.lock()); }});
    return true;
}

// Builds the handlers at once, without a screen; the start hooks wait for AIRequestStartRound.
// Each handler goes to the first UI handler that accepts it, if there is one.
void CoreGameController::RunGameWithAI(const std::vector<IGameModeUIHandler*>& uiHandlers, MatchPtr matchData,
                                       CategoryPtr roundCategory) {
    _isHeadless = true;
    LoadMatch(std::move(matchData));
    category = std::move(roundCategory);
    PrepareLogic();
    for (const auto& handler : _handlers) {
        const auto accepts = [&](const IGameModeUIHandler& uiHandler) { return uiHandler.Accepts(*handler); };
        if (IGameModeUIHandler* uiHandler = FindFirst(uiHandlers, accepts)) {
            uiHandler->RegisterHandler(*handler);
        }
    }
}

/// The other player's device may know categories that this one has not downloaded yet. The turn waits for them.
void CoreGameController::LeaveRound() {
    Log::Error("The round cannot be played: category \"{}\" is not on this device", _roundData->categoryId);
    // Set directly, not through RequestEndRound, whose later calls then return early, so no end
    // hook runs.
    _hasEnded = true;
    if (!_isHeadless) {
        _uiManager->LoadScene("Menu");
    }
}

// The bindings come before the handlers, whose injection can draw on them. The scoring mode is
// added before the loop so that it can get a handler too. A mode for which the factory returns
// null is skipped.
void CoreGameController::PrepareLogic() {
    _roundContainer = std::make_unique<Container>(&GetContainer());
    _roundContainer->Bind<MatchData>(_matchData);
    _roundContainer->Bind<RoundData>(_roundData);
    _roundContainer->Bind<CoreGameController>(this);

    if (NeedsScoringMode()) {
        EnsureScoringMode();
    }
    for (const GameModePtr& mode : _matchData->gameModeData.gameModes) {
        if (auto handler = GameModeHandlerFactory::CreateHandler(mode)) {
            _roundContainer->Inject(*handler);
            _handlers.push_back(std::move(handler));
        }
    }
}

// The mode is added to the match itself, so a later call finds it and adds no second one. Without
// a master entry, a default-built mode is used.
void CoreGameController::EnsureScoringMode() {
    GameModeData& modes = _matchData->gameModeData;
    if (!modes.Find<ScoringMode>()) {
        const auto master = gameModeMasterData.Find<ScoringMode>();
        modes.gameModes.push_back(master ? master : std::make_shared<ScoringMode>());
    }
}

// The start

void CoreGameController::RequestStartRound() {
    // PrepareLogic creates the container, so its presence marks a round that has already been
    // started.
    if (_roundContainer) {
        return;
    }
    PrepareLogic();
    // Binding comes before the routine starts, so the screen side is in place for the first hook.
    if (auto* screen = CoreGameUi<IRoundScreen>()) {
        for (const auto& handler : _handlers) {
            screen->BindModeHandler(*handler);
        }
    }
    StartCoroutine(PreStartRoundRountine());
}

template <class Hook>
Routine CoreGameController::RunStartHook(Hook* handler, void (Hook::*hook)(Callback<>)) {
    // Read only now, because an earlier hook may have switched this one off.
    if (!handler->IsActive) {
        co_return;
    }
    // Shared with the callback, because the callback may outlive this routine's frame.
    const auto isDone = std::make_shared<bool>(false);
    (handler->*hook)({this, [isDone] { *isDone = true; }});
    do {
        co_await NextFrame();
    } while (!*isDone);
}

// The start hooks follow only when the last active pre-start hook has called back; one that never
// does holds the round here.
Routine CoreGameController::PreStartRoundRountine() {
    for (auto* handler : HandlersOf(&IPreStartRoundHandler::PreStartPriority)) {
        co_await RunStartHook(handler, &IPreStartRoundHandler::OnPreStart);
    }
    co_await StartRoundRountine();
}

Routine CoreGameController::StartRoundRountine() {
    for (auto* handler : HandlersOf(&IStartRoundHandler::Priority)) {
        co_await RunStartHook(handler, &IStartRoundHandler::OnStart);
    }
    OnRoundSetupComplete(*_roundData);
}

// The hooks get a null callback and nothing waits for them, so work that a hook finishes later is
// not covered by the setup that follows.
void CoreGameController::AIRequestStartRound() {
    for (auto* handler : HandlersOf(&IPreStartRoundHandler::PreStartPriority)) {
        if (handler->IsActive) {
            handler->OnPreStart(nullptr);
        }
    }
    for (auto* handler : HandlersOf(&IStartRoundHandler::Priority)) {
        if (handler->IsActive) {
            handler->OnStart(nullptr);
        }
    }
    OnRoundSetupComplete(*_roundData);
}

void CoreGameController::OnRoundSetupComplete(const RoundData& roundData) {
    // Looked up only now, because the start hooks may have changed the category id.
    category = categoryDb->GetCategoryById(roundData.categoryId);
    if (!category) {
        LeaveRound();
        return;
    }
    // Passes a copy of the pointer, so a listener that switches the category does not change the
    // argument for the next one.
    Notify(&ICoreGameListener::OnNewRound, CategoryPtr(category));
}

void CoreGameController::PauseRound(bool paused) {
    for (auto* handler : HandlersOf<IPauseRoundHandler>()) {
        handler->Pause(paused);
    }
}

// Answers

void CoreGameController::SubmitAnswer(const std::string& rawInput, bool isExtraAnswer, Seconds time, bool autoplay) {
    const std::string text = CategoryProcessor::Trim(rawInput);
    if (text.empty() || !category || _hasEnded) {
        return;
    }

    // NextRound swaps the category without touching the judge, so the change is noticed here.
    // _judgedCategory also keeps alive the category that the judge refers to.
    if (_judgedCategory != category) {
        _judge = std::make_unique<AnswerJudge>(*category);
        _judgedCategory = category;
    }
    const AnswerViewModel judged = _judge->GetAnswer(text);
    // Runs before the duplicate check, so these handlers see repeated and wrong texts too.
    CallActiveHandlers(&IProcessGameInputHandler::OnInput, judged, isExtraAnswer, time);
    if (CheckDuplicateAnswer(judged)) {
        Notify(&ICoreGameListener::OnDuplicatedAnswer, judged);
        CallActiveHandlers(&IProcessGameInputHandler::OnDuplicated, judged, time);
        return;
    }

    const AnswerViewModel answer = StoreAndScore(judged, isExtraAnswer, time);
    if (!answer.isValidAnswer()) {
        return;
    }
    // Comes before the completion check, so the answer that completes the category is counted
    // before the round ends.
    if (!autoplay) {
        OnSubmitValidAnswer(answer, rawInput, time);
    }
    if (IsEveryAnswerFound()) {
        Notify(&ICoreGameListener::OnNoMoreAnswer);
        NoMoreAnswer(isExtraAnswer);
        _gameEvent->Track(GameEvent::BGM::ChangePitch, 1.0f);
    }
}

AnswerViewModel CoreGameController::StoreAndScore(const AnswerViewModel& judged, bool isExtraAnswer, Seconds time) {
    // An index survives a reallocation of the list, which a reference would not.
    const std::size_t index = _answerViewModels.size();
    CallActiveHandlers(&IScoreHandler::UpdateScoreForAnswer, _answerViewModels.emplace_back(judged), isExtraAnswer,
                       time);

    // Listeners get a copy, since what they do may grow the list or, in the QA tools, empty it.
    const AnswerViewModel scored = _answerViewModels[index];
    OnAnswerResult(scored, isExtraAnswer);
    if (index >= _answerViewModels.size()) {
        return scored;
    }
    CallActiveHandlers(&IBonusScoreHandler::GetBonusScoreForAnswer, _bonusScores, static_cast<int>(index),
                       _answerViewModels[index], time);
    if (index >= _answerViewModels.size()) {
        return scored;
    }
    const AnswerViewModel rewarded = _answerViewModels[index];
    // A bonus hook may alter the score itself: 20 before and 25 after passes true here.
    NotifyBonuses(rewarded, static_cast<int>(index), rewarded.score != scored.score);
    return rewarded;
}

void CoreGameController::NotifyBonuses(const AnswerViewModel& answer, int index, bool scoreChanged) const {
    // Listeners heard of the answer before its bonuses: without this, a round saved on the way would lack the last
    // answer's bonus and a letter round's changed score.
    bool told = false;
    // Loops over a copy, since a listener may change the list. Each record that names this
    // answer's index is reported separately.
    for (const auto& record : BonusScoresList(_bonusScores)) {
        if (std::ranges::find(record->answerBonusScores, index, &BonusScoreData::answerIndex) !=
            record->answerBonusScores.end()) {
            Notify(&ICoreGameListener::OnScoreBonus, answer, *record);
            told = true;
        }
    }
    if (!told && scoreChanged) {
        Notify(&ICoreGameListener::OnScoreBonus, answer, BaseBonusScores{});
    }
}

// Wrong answers are stored too, so the same wrong text is a duplicate the second time. A matched
// synonym carries its answer's stripped text, so it repeats that answer.
bool CoreGameController::CheckDuplicateAnswer(const AnswerViewModel& answer) const {
    return HasStoredAnswer(answer.stripped);
}

bool CoreGameController::HasStoredAnswer(std::string_view stripped) const {
    return std::ranges::find(_answerViewModels, stripped, &AnswerViewModel::stripped) != _answerViewModels.end();
}

// A category whose sensitivity is not above 0 never counts as complete. Otherwise 12 answers need
// 12 stored valid ones.
bool CoreGameController::IsEveryAnswerFound() const {
    return category && category->spellcheck_sensitivity > 0 &&
           std::ranges::count_if(_answerViewModels, &AnswerViewModel::isValidAnswer) == std::ssize(category->answers);
}

void CoreGameController::OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) {
    Notify(&ICoreGameListener::OnAnswerResult, answer, isExtraAnswer);
}

void CoreGameController::OnSubmitValidAnswer(const AnswerViewModel& answer, const std::string& /*rawAnswer*/,
                                             Seconds time) {
    // A bot's answers must not advance the player's challenges, and the service may be unbound.
    if (!_isHeadless && _challengeEventSystem) {
        _challengeEventSystem->SubmitAnswer(answer, time);
    }
}

// The chosen answer takes the same path as a typed one, so it is judged, scored and may end the
// round. When nothing is missing the round ends, unless no answer has been stored at all.
void CoreGameController::RequestExtraAnswer(Seconds timeElapsed) {
    if (!category || _hasEnded) {
        return;
    }
    std::vector<std::string> missing;
    for (const Answer& answer : category->answers) {
        if (!answer.answer.empty() && !HasStoredAnswer(answer.stripped)) {
            missing.push_back(answer.answer);
        }
    }
    if (!missing.empty()) {
        SubmitAnswer(ChooseRandomly(missing), true, timeElapsed, false);
    } else if (!_answerViewModels.empty()) {
        NoMoreAnswer(true);
    }
}

// The end, and going on in another category

void CoreGameController::NoMoreAnswer(bool /*isExtraAnswer*/) {
    RequestEndRound();
}

void CoreGameController::RequestEndRound() {
    // The flag is set before any hook runs, so a hook or listener that asks for the end again, or
    // submits an answer, is turned away.
    if (std::exchange(_hasEnded, true)) {
        return;
    }
    CallActiveHandlers(&IEndRoundHandler::EndRound, _answerViewModels, _bonusScores);
    Notify(&ICoreGameListener::OnEndRound, _answerViewModels, _bonusScores);
    OnEndGame.Emit();
}

void CoreGameController::RequestNextRound(const std::string& categoryId) {
    // The switch comes first, so hooks and listeners already see the new category.
    NextRound(categoryId);
    CallActiveHandlers(&INextRoundHandler::NextRound, false, false);
    Notify(&ICoreGameListener::OnNextRound, false, false);
}

void CoreGameController::NextRound(const std::string& categoryId) {
    const CategoryPtr next =
        categoryId.empty()
            ? CategoryRandom::GetRandomCategory(_localizationSystem.TryGet(), *categoryDb,
                                                *_gameData->GetProfileData<UserCategory>(), _matchData->IsNonUSMatch())
            : categoryDb->GetCategoryById(categoryId);
    // Without a usable category the current one stays. The id and the pointer change together, so
    // the round data matches what is being judged.
    if (next && !next->id.empty()) {
        _roundData->categoryId = next->id;
        category = next;
    }
}

// Runs no start hooks. The category is looked up again by its id, so it must be in the category
// table or the round is left.
void CoreGameController::RequestNewGame(const CategoryPtr& newCategory) {
    if (RestartIn(newCategory)) {
        OnRoundSetupComplete(*_roundData);
    }
}

void CoreGameController::RequestNewGameWordListTool(const CategoryPtr& newCategory) {
    if (RestartIn(newCategory)) {
        StartCoroutine(StartRoundRountine());
    }
}

bool CoreGameController::RestartIn(const CategoryPtr& newCategory) {
    if (!newCategory || newCategory->id.empty()) {
        return false;
    }
    _roundData->categoryId = newCategory->id;
    _answerViewModels.clear();
    _hasEnded = false;
    // Testers may have edited the category since.
    _judge.reset();
    // Forces a new judge on the next answer even when the same category object is played again,
    // which the pointer comparison in SubmitAnswer would miss.
    _judgedCategory = nullptr;
    return true;
}

} // namespace plinkary
