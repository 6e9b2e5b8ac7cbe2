/*
 * Runs the stack of child UIs that each parent builder keeps. Push and Pop change the stack within
 * the call, then start a routine that plays the transitions over the next frames, so a second call
 * already sees the new top. A popped child keeps its entry in uiItems, and its next push reuses
 * it.
 */
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {

namespace {

bool TakeOffStack(UIBuilder& parent, const UIBuilderPtr& child) {
    // Searches from the top, so a child that is on the stack twice loses its newest entry. For [A,
    // B, A] and A, the reverse iterator is at index 2, and the base of its successor is the
    // forward iterator to that same index.
    const auto newest = std::find(parent.stack.rbegin(), parent.stack.rend(), child);
    if (newest == parent.stack.rend()) {
        return false;
    }
    parent.stack.erase(std::next(newest).base());
    return true;
}

void SetTouchable(BaseUI* ui, bool touchable) {
    if (ui) {
        ui->BlocksRaycasts(touchable);
    }
}

} // namespace

UIBuilderPtr UIManager::Push(const UIBuilderPtr& parent, std::string_view childName, const Param& param) {
    if (!parent) {
        return Show(childName, param);
    }
    UIBuilderPtr child = FindOrAddChild(parent, childName);
    // Must be read before the child goes on the stack, or the child would count as the UI that
    // leaves. With parent P, pushing A makes P leave; pushing B next makes A leave.
    const UIBuilderPtr present = parent->stack.empty() ? parent : parent->stack.back();
    parent->stack.push_back(child);
    StartCoroutine(RunPush(present, child, param));
    return child;
}

UIBuilderPtr UIManager::Push(const BaseUI& parentUi, std::string_view childName, const Param& param) {
    return Push(FindBuilder(parentUi), childName, param);
}

UIBuilderPtr UIManager::PushScreen(std::string_view name, const Param& param) {
    const std::vector<BaseUI*> screens = PresentUIByLayer(Layers::Screens);
    return screens.empty() ? Show(name, param) : Push(*screens.back(), name, param);
}

UIBuilderPtr UIManager::Pop(UIBuilderPtr childBuilder, const Param& param) {
    const UIBuilderPtr parent = childBuilder ? childBuilder->parent.lock() : nullptr;
    // A repeated pop finds the child off the stack and starts nothing, though the builder is still
    // returned.
    if (parent && TakeOffStack(*parent, childBuilder)) {
        StartCoroutine(RunPop(childBuilder, parent, param));
    }
    return childBuilder;
}

UIBuilderPtr UIManager::Pop(const BaseUI& childUi, const Param& param) {
    return Pop(FindBuilder(childUi), param);
}

UIBuilderPtr UIManager::FindOrAddChild(const UIBuilderPtr& parent, std::string_view name) const {
    // Made even when the child exists, because it turns the requested name into the registered one
    // that the search compares. It is dropped if an earlier child matches.
    const UIBuilderPtr child = MakeBuilder(name);
    const auto earlier = std::ranges::find(parent->children, child->Name, &UIBuilder::Name);
    if (earlier == parent->children.end()) {
        child->parent = parent;
        child->stackBuilder.emplace();
        return parent->children.emplace_back(child);
    }
    (*earlier)->Reset();
    (*earlier)->_state = UIBuilder::State::Open;
    return *earlier;
}

Routine UIManager::RunPush(UIBuilderPtr present, UIBuilderPtr child, Param param) {
    SetTouchable(FindUI(child), false);
    SetTouchable(FindUI(present), false);
    pushings.push_back(child);
    onPush.begin.Emit(present, child);
    onPushUI.Begin.Emit(child, FindUI(child));
    co_await NextFrame();

    // Create emits OnShow itself, so only a child that still has its UI needs it emitted here.
    if (FindUI(child)) {
        child->OnShow.Emit(param);
    } else {
        Create(child, param);
    }
    // The present UI leaves only once the child has a UI. If making it failed or the request was
    // withdrawn, the present UI stays, the child comes off the stack and touches are allowed
    // again.
    if (FindUI(child)) {
        co_await Exit(present, param);
        onPush.change.Emit(present, child);
        Tell(child, &BaseUI::OnPush, param);
        Tell(child, &BaseUI::OnSetup, param);
        co_await Enter(child, param);
    } else if (const UIBuilderPtr parent = child->parent.lock()) {
        TakeOffStack(*parent, child);
        SetTouchable(FindUI(present), true);
    }

    pushings.erase(std::ranges::find(pushings, child));
    onPushUI.Finish.Emit(child, FindUI(child));
    onPush.finish.Emit(present, child);
}

Routine UIManager::RunPop(UIBuilderPtr child, UIBuilderPtr parent, Param param) {
    onPop.begin.Emit(child, parent);
    onPopUI.Begin.Emit(child, nullptr);
    co_await NextFrame();

    // Relies on FindOrAddChild having filled stackBuilder when it gave the child its parent. The
    // pop's param goes to the child alone; the parent enters with an empty one.
    child->stackBuilder->OnPop.Emit(param);
    co_await Exit(child, param);
    onPop.change.Emit(child, parent);
    co_await Enter(parent, {});

    onPopUI.Finish.Emit(child, nullptr);
    onPop.finish.Emit(child, parent);
}

} // namespace plinkary
