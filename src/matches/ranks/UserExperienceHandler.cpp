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

void Process(const Ranks& ranksData, UserProfile& userProfile) {
    const ExperienceType type = std::exchange(ProcessWide<PendingAward>().currentExpType, ExperienceType::None);
    userProfile.AddExperience(ranksData.GetExperienceBasedOnType(type));
}

} // namespace UserExperienceHandler

} // namespace plinkary
