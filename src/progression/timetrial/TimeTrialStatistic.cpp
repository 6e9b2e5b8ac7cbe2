/*
 * Fills one panel with the player's best time trials, either of all time or of the last 24 hours,
 * and keeps each row in the current language. The panel reads the records from the user's profile,
 * makes a row for each up to its limit, and hides when there are none. A row remembers its score,
 * so that a language change can rebuild the text without the record.
 */
#include "progression/timetrial/TimeTrialStatistic.h"

#include "TranslationKeys/TimeTrial.h"
#include "content/localization/LocalizationSystem.h"
#include "core/saves/GameData.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Translations.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {

void TimeTrialStatisticItem::Awake() {
    Translations::Get().onChanged.Connect(this, &TimeTrialStatisticItem::ShowScore);
}

void TimeTrialStatisticItem::Initialize(const TimeTrialMatchRecord& record, const LocalizationSystem& localization,
                                        int place) {
    _score = record.Score;
    _lblScore->SetText(localization.GetString(TranslationKeys::TimeTrial::CorrectAnswers, record.Score));
    GetNode().Set("place", place);
}

void TimeTrialStatisticItem::ShowScore() {
    // A language change can arrive before Initialize has given the row a score.
    if (_score && _localization) {
        _lblScore->SetText(_localization->GetString(TranslationKeys::TimeTrial::CorrectAnswers, *_score));
    }
}

TimeTrialStatisticType TimeTrialStatistic::Type() const {
    // Any value other than 1, or none at all, means the best scores.
    return GetNode().GetOr<int>("statisticType", 0) == 1 ? TimeTrialStatisticType::DailyBest
                                                         : TimeTrialStatisticType::BestScores;
}

void TimeTrialStatistic::LoadMatchStatistic() {
    // The old rows go first, so loading again does not list them twice.
    _container->DestroyChildren();
    Statistic& statistic = *_gameData->GetProfileData<UserStatistic>()->statistic;
    const std::vector<TimeTrialMatchRecord> records =
        Type() == TimeTrialStatisticType::BestScores ? statistic.GetLeaderboardTimeTrial() : statistic.GetDailyBest();
    if (records.empty()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    for (int place = 0; place < std::min(_maxShowItem, static_cast<int>(records.size())); ++place) {
        Instantiate<TimeTrialStatisticItem>(*_container)
            .Initialize(records[static_cast<std::size_t>(place)], *_localization, place + 1);
    }
}

Routine TimeTrialStatistic::PlayShowAnimation() {
    co_await WaitForSeconds(0.35s);
    GetNode().Set("shown", true);
}

} // namespace plinkary
