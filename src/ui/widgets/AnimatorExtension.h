#pragma once

#include "engine/motion/Animator.h"

/// Plays the clips that entering and leaving views have in common. A missing clip or animator takes no time.
namespace plinkary::AnimatorExtension {

inline constexpr char ENTER[] = "enter";
inline constexpr char EXIT[] = "exit";
inline constexpr char INVISIBLE[] = "invisible";

/// These end with the clip.
Routine AnimEnter(Handle<Animator> animator);
Routine AnimExit(Handle<Animator> animator);
Routine WaitStateFinish(Handle<Animator> animator, std::string stateName);

void TriggerInvisible(Animator& animator);

} // namespace plinkary::AnimatorExtension
