/*
 * Animates an experience gain on two bars that head for the same value, the second in a fifth of
 * the main one's time. `Setup` must come first, as it stores the ranks that the other methods
 * read. `Process` then fills and empties the bars once for each rank gained, while the number
 * counts up beside them.
 */
#include "matches/ranks/ProgressBarHandler.h"

#include "content/localization/LocalizationSystem.h"
#include "foundation/Random.h"
#include "matches/ranks/Ranks.h"

#include "TranslationKeys/Ranks.h"

namespace plinkary {
namespace {

constexpr double subSliderAnimationDurationMultiplier = 0.2;
/// For a whole bar: within a rank, and when the fill ends one.
constexpr Seconds maxFillDuration = 2s;
constexpr Seconds minFillDuration = 1s;
constexpr Seconds xpGainDuration = 0.5s;

} // namespace

void ProgressBarHandler::Setup(const UserExperience& experience, std::shared_ptr<const Ranks> ranks) {
    _ranks = std::move(ranks);
    ShowGain("0");
    ShowRank(experience.currentRank);
    _rankUpText->SetActive(false);
    _mainSlider->SetValue(_ranks->GetProgress(experience));
    _subSlider->SetValue(_ranks->GetProgress(experience));
}

Routine ProgressBarHandler::Process(UserExperience oldData, UserExperience newData) {
    // Not awaited, so the digits run along with the bars.
    CountUp(newData.totalXp - oldData.totalXp);
    float filled = _ranks->GetProgress(oldData);
    for (int rank = oldData.currentRank + 1; rank <= newData.currentRank; ++rank) {
        // The time shrinks with the distance left: a bar at 0.6 fills up in 0.4 s.
        co_await FillTo(1, minFillDuration * (1 - filled));
        Celebrate(rank);
        // At the top rank the bar stays full.
        if (_ranks->IsAtMaxRank(rank)) {
            co_return;
        }
        co_await FillTo(0, minFillDuration);
        filled = 0;
    }
    if (const float target = _ranks->GetProgress(newData); target > filled) {
        co_await FillTo(target, maxFillDuration * (target - filled));
    }
}

void ProgressBarHandler::CountUp(float gain) {
    // The digits settle from the left, while the others still spin.
    Tween::Run(this, xpGainDuration, [this, target = Format("{0}", gain)](float progress) {
        std::string shown = target;
        // Rounded down: for "120" at half time 1.5 gives 1, so the "1" stands and two digits still
        // spin.
        const auto settled = static_cast<std::size_t>(progress * static_cast<float>(shown.size()));
        for (std::size_t place = settled; place < shown.size(); ++place) {
            shown[place] = static_cast<char>('0' + Random::Range(0, 10));
        }
        ShowGain(shown);
    });
}

void ProgressBarHandler::ShowGain(const std::string& amount) {
    _xpGainAmount->SetText(_localize->GetString(TranslationKeys::Ranks::xp_gain_format, amount));
}

void ProgressBarHandler::ShowRank(int rank) {
    _currentRank->SetText(std::to_string(rank));
    _nextRank->SetText(_ranks->IsAtMaxRank(rank) ? "★" : std::to_string(rank + 1));
}

void ProgressBarHandler::Celebrate(int rank) {
    ShowRank(rank);
    _rankUpText->SetActive(true);
    _rankAnimator->SetTrigger(UpRankTrigger);
}

Tween ProgressBarHandler::FillTo(float target, Seconds duration) {
    // Only the main bar's tween is returned, so callers wait for the slower of the two.
    Tween::Fill(this, _subSlider, target, duration * subSliderAnimationDurationMultiplier).SetEase(Ease::InCubic);
    return Tween::Fill(this, _mainSlider, target, duration).SetEase(Ease::InOutBack);
}

} // namespace plinkary
