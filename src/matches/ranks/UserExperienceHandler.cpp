#include "matches/ranks/UserExperienceHandler.h"

#include "core/player/UserProfile.h"
#include "engine/Engine.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace plinkary {

class RankProgressScreen;

namespace UserExperienceHandler {
namespace {

struct PendingAward {
    ExperienceType currentExpType = ExperienceType::None;
    /// Awarded earlier, but refused by the disk.
    float heldBack = 0;
};

} // namespace

Routine HandleShowingXpAwardedScreen(UIManager& uiManager, std::vector<AnswerViewModel> answers, ExperienceType type) {
    if (ShouldShowXpAwardedScreen(answers)) {
        co_await HandleShowingXpAwardedScreen(uiManager, type);
    }
}

Routine HandleShowingXpAwardedScreen(UIManager& uiManager, ExperienceType type) {
    SetExpType(type);
    co_await uiManager.Show<RankProgressScreen>()->WaitComplete();
}

bool ShouldShowXpAwardedScreen(const std::vector<AnswerViewModel>& answers) {
    return std::ranges::count_if(answers, &AnswerViewModel::isValidAnswer) >= minAnswersToShowScreen;
}

void SetExpType(ExperienceType type) {
    ProcessWide<PendingAward>().currentExpType = type;
}

float Process(const Ranks& ranksData, UserProfile& userProfile) {
    PendingAward& pending = ProcessWide<PendingAward>();
    const ExperienceType type = std::exchange(pending.currentExpType, ExperienceType::None);
    const float amount = ranksData.GetExperienceBasedOnType(type) + std::exchange(pending.heldBack, 0.0F);
    userProfile.AddExperience(amount);
    return amount;
}

void HoldBack(float experience) {
    ProcessWide<PendingAward>().heldBack += experience;
}

} // namespace UserExperienceHandler

} // namespace plinkary
