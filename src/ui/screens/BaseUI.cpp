/*
 * Gives UIs their default transitions and passes their requests to hide, pop, push or replace on
 * to the UI manager. Closing runs from OnBack through Close to AutoHide, which chooses between Pop
 * and Hide.
 */
#include "ui/screens/BaseUI.h"

#include "ui/manager/UIManager.h"

namespace plinkary {

Routine BaseUI::TransitionEnter(Param) {
    co_await NextFrame();
}

Routine BaseUI::SkipTransitionEnter() {
    co_await NextFrame();
}

Routine BaseUI::TransitionExit(Param) {
    co_await NextFrame();
}

void BaseUI::OnBack() {
    Close();
}

UIBuilderPtr BaseUI::Builder() const {
    return _manager ? _manager->FindBuilder(*this) : nullptr;
}

void BaseUI::Close() {
    AutoHide();
}

UIBuilderPtr BaseUI::AutoHide(const Param& result) {
    const UIBuilderPtr builder = Builder();
    // A living parent means that this UI was pushed, so it is popped. Without a builder the call
    // goes to Hide, which returns null.
    return builder && !builder->parent.expired() ? Pop(result) : Hide(result);
}

UIBuilderPtr BaseUI::Hide(const Param& result) {
    UIBuilderPtr builder = Builder();
    if (builder) {
        _manager->Hide(builder, result);
    }
    return builder;
}

UIBuilderPtr BaseUI::Pop(const Param& result) {
    return _manager ? _manager->Pop(*this, result) : nullptr;
}

UIBuilderPtr BaseUI::Push(std::string_view name, const Param& param) {
    // A builder can come only from a set _manager, so the pointer needs no test of its own.
    return Builder() ? _manager->Push(*this, name, param) : nullptr;
}

UIBuilderPtr BaseUI::Replace(std::string_view name, const Param& param) {
    const UIBuilderPtr builder = Builder();
    // Without a living parent there is no stack to take a place on, and nothing is pushed.
    const UIBuilderPtr parent = builder ? builder->parent.lock() : nullptr;
    if (!parent) {
        return nullptr;
    }
    UIBuilderPtr successor = _manager->Push(parent, name, param);
    // The push may already have changed the parent's stack, so this UI's entry is searched for
    // only now, and erased only if found: erasing end() would be undefined.
    if (const auto place = std::ranges::find(parent->stack, builder); place != parent->stack.end()) {
        parent->stack.erase(place);
    }
    return successor;
}

Routine BaseUI::FadeOut(Seconds time) {
    co_await DoFadeOut(time);
}

Tween BaseUI::DoFadeOut(Seconds time) {
    return Tween::Fade(this, GetNode(), 0, time);
}

void BaseUI::BlocksRaycasts(bool enable) {
    canvasGroup->SetBlocksRaycasts(enable);
}

void BaseUI::CanvasGroupAttribute(float alpha, bool blocksRaycasts) {
    GetNode().SetAlpha(alpha);
    BlocksRaycasts(blocksRaycasts);
}

void BaseUI::FailForLackOf(std::string_view parameterType) const {
    throw std::invalid_argument(fmt::format("{} needs a {} as its parameter", GetNode().Name(), parameterType));
}

} // namespace plinkary
