#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "round/modes/GameModeUIHandler.h"
#include "round/modes/handlers/DebugWordToolHandler.h"

namespace plinkary {

class MatchData;

/// The word-list tool's counters on the round screen.
class DebugWordToolUIHandler final : public MonoGameModeUIHandler<DebugWordToolHandler> {
public:
    /// Without a letter of the category's own, it shows the one that the tool's mode has drawn.
    void UpdateBonusLetter(std::string letter, const MatchData& match);
    void ResetScoreAndAnswer();

private:
    void RegisterHandler(DebugWordToolHandler& handler) override;
    void OnInitialize();
    void OnUpdateScoreForAnswer();

    Child<Label> _correctAnswer{this, "correctAnswers"};
    Child<Label> _totalScore{this, "totalScore"};
    Child<Label> _bonusLetter{this, "bonusLetter"};
};

} // namespace plinkary
