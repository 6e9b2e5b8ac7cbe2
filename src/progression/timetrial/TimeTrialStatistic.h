#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "round/statistics/Statistic.h"

namespace plinkary {

class GameData;
class LocalizationSystem;

enum class TimeTrialStatisticType { BestScores, DailyBest };

/// One row of a panel of time-trial results, which follows the language.
class TimeTrialStatisticItem final : public Component {
public:
    void Initialize(const TimeTrialMatchRecord& record, const LocalizationSystem& localization, int place);

private:
    void Awake() override;
    void ShowScore();

    Inject<LocalizationSystem> _localization{this};
    Child<Label> _lblScore{this, "score"};
    std::optional<int> _score;
};

/// The best time trials of all time, or of the last 24 hours. A panel with nothing to list hides itself.
class TimeTrialStatistic final : public Component {
public:
    void LoadMatchStatistic();
    Routine PlayShowAnimation();

    int _maxShowItem = 3;

private:
    TimeTrialStatisticType Type() const;

    Inject<GameData> _gameData{this};
    Inject<LocalizationSystem> _localization{this};
    Child<Node> _container{this, "rows"};
};

} // namespace plinkary
