/*
 * Sets a trigger on an animator and waits for the state of the same name to finish, or ends at
 * once when the handle is empty.
 */
#include "ui/widgets/AnimatorExtension.h"

namespace plinkary::AnimatorExtension {

namespace {

// The parameters are taken by value, so the coroutine keeps its own copies during the wait.
Routine PlayThrough(Handle<Animator> animator, std::string clip) {
    if (animator) {
        animator->SetTrigger(clip);
        co_await animator->WaitStateFinish(clip);
    }
}

} // namespace

Routine AnimEnter(Handle<Animator> animator) {
    return PlayThrough(animator, ENTER);
}

Routine AnimExit(Handle<Animator> animator) {
    return PlayThrough(animator, EXIT);
}

Routine WaitStateFinish(Handle<Animator> animator, std::string stateName) {
    if (animator) {
        co_await animator->WaitStateFinish(stateName);
    }
}

void TriggerInvisible(Animator& animator) {
    animator.SetTrigger(INVISIBLE);
}

} // namespace plinkary::AnimatorExtension
