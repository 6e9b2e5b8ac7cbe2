#pragma once

#include "engine/routines/Routine.h"
#include "matches/ranks/Ranks.h"
#include "round/judging/AnswerViewModel.h"

namespace plinkary {

class IInventory;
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
/// Adds the experience of the pending type, once, with any held back, in this run or an earlier one. Answers what it
/// added. What was held back counts as paid once the inventory is saved, so save it with the profile.
float Process(const Ranks& ranksData, UserProfile& userProfile, IInventory& inventory);
/// The disk refused an award: the next `Process` adds it again, after a restart too. Kept where a full disk still
/// takes it, a small file reserved by `Process` while there is room.
void HoldBack(float experience);
/// The award was saved: nothing is held back any more.
void Landed();

} // namespace UserExperienceHandler

} // namespace plinkary
