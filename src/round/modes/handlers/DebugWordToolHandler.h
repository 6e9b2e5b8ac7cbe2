#pragma once

#include "foundation/Signal.h"
#include "round/modes/GameModeHandler.h"
#include "round/modes/GameModes.h"

namespace plinkary {

/// Reports each answer to the QA word-list tool, and changes no score.
class DebugWordToolHandler final : public BaseGameModeHandler<DebugWordToolMode>,
                                   public IStartRoundHandler,
                                   public IScoreHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    int Priority() const override { return 2; }

    void OnStart(Callback<> callback) override {
        OnInitialize.Emit();
        callback();
    }

    void UpdateScoreForAnswer(AnswerViewModel& answer, bool /*isExtraAnswer*/, Seconds /*time*/) override {
        OnUpdateScoreForAnswer.Emit(answer);
    }

    Signal<> OnInitialize;
    Signal<const AnswerViewModel&> OnUpdateScoreForAnswer;
};

} // namespace plinkary
