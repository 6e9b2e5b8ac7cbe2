#pragma once

#include "engine/routines/Routine.h"
#include "matches/ranks/Ranks.h"
#include "round/judging/AnswerViewModel.h"

namespace plinkary {

class UIManager;
class UserProfile;

/// Awards experience after a round. It is granted by the rank progress screen, so only when that is shown.
namespace UserExperienceHandler {

inline constexpr int minAnswersToShowScreen = 2;

/// Ends when the screen has closed, or at once when there are too few valid answers.
Routine HandleShowingXpAwardedScreen(UIManager& uiManager, std::vector<AnswerViewModel> answers, ExperienceType type);
Routine HandleShowingXpAwardedScreen(UIManager& uiManager, ExperienceType type);
bool ShouldShowXpAwardedScreen(const std::vector<AnswerViewModel>& answers);

void SetExpType(ExperienceType type);
/// Adds the experience of the pending type, once, with any held back, and saves. Answers what it added.
float Process(const Ranks& ranksData, UserProfile& userProfile);
/// The disk refused an award: the next `Process` adds it again.
void HoldBack(float experience);

} // namespace UserExperienceHandler

} // namespace plinkary
