#pragma once

#include "engine/Object.h"
#include "foundation/Callback.h"
#include "foundation/time/Seconds.h"
#include "round/judging/AnswerViewModel.h"
#include "round/modes/BonusScores.h"

#include <memory>
#include <vector>

namespace plinkary {

/// The logic of one game mode for one round. It joins the round through the hooks below that it implements.
class IGameModeHandler : public Object {
public:
    /// An inactive handler hears nothing but pauses.
    bool IsActive = true;
};

/// A handler with the match's record of its mode.
template <class Mode>
class BaseGameModeHandler : public virtual IGameModeHandler {
public:
    using ModeType = Mode;

    explicit BaseGameModeHandler(std::shared_ptr<Mode> gameModeData) : _gameModeData(std::move(gameModeData)) {}

    const Mode& ModeData() const { return *_gameModeData; }

protected:
    const std::shared_ptr<Mode> _gameModeData;
};

/// Start hooks run one at a time, lowest priority first. Each calls its callback once, at once or after a dialog.
class IPreStartRoundHandler : public virtual IGameModeHandler {
public:
    virtual int PreStartPriority() const = 0;
    virtual void OnPreStart(Callback<> callback) = 0;
};

/// Runs after every pre-start hook, in the same way.
class IStartRoundHandler : public virtual IGameModeHandler {
public:
    virtual int Priority() const = 0;
    virtual void OnStart(Callback<> callback) = 0;
};

/// For a mode that starts with the match rather than with a round. No round calls it.
class IStartGameHandler : public virtual IGameModeHandler {
public:
    virtual int Priority() const = 0;
    virtual void OnStart(Callback<> callback) = 0;
};

class IPauseRoundHandler : public virtual IGameModeHandler {
public:
    virtual void Pause(bool paused) = 0;
};

class IProcessGameInputHandler : public virtual IGameModeHandler {
public:
    /// Every judged answer, before the check for duplicates.
    virtual void OnInput(const AnswerViewModel& answer, bool isExtraAnswer, Seconds time) = 0;
    virtual void OnDuplicated(const AnswerViewModel& answer, Seconds time) = 0;
};

class IScoreHandler : public virtual IGameModeHandler {
public:
    /// Every stored answer, before the listeners see it.
    virtual void UpdateScoreForAnswer(AnswerViewModel& answer, bool isExtraAnswer, Seconds time) = 0;
};

class IBonusScoreHandler : public virtual IGameModeHandler {
public:
    /// Every stored answer, after the listeners have seen it. `index` is its place in the round.
    virtual void GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index, AnswerViewModel& answer,
                                        Seconds time) = 0;
};

class IEndRoundHandler : public virtual IGameModeHandler {
public:
    virtual void EndRound(const std::vector<AnswerViewModel>& results, BonusScoresList& bonusScores) = 0;
};

class INextRoundHandler : public virtual IGameModeHandler {
public:
    virtual void NextRound(bool finished, bool isExtraAnswer) = 0;
};

} // namespace plinkary
