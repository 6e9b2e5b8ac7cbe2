#include "ui/manager/UIManager.h"

#include "engine/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "platform/sdk/PlatformSdk.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/layers/LayerCanvas.h"
#include "ui/layers/UICanvas.h"
#include "ui/manager/UIData.h"
#include "ui/manager/UIHandleBackKey.h"
#include "ui/screens/BaseUI.h"
#include "ui/transitions/UITransition.h"

namespace plinkary {

class WaitingCover;
class WaitingDialog;

namespace {

/// A UI made later is finished at once after this many frames, the request's own included, so that a slow phone gets
/// it at most one frame later than one made at once.
constexpr int laterFrames = 2;
/// The share of those frames that its making may take: nothing of it shows yet and little else moves, so its frames may
/// be long as long as they keep a phone's 16 ms.
constexpr std::chrono::microseconds laterShare{9000};

Routine Guarded(Routine routine) {
    try {
        co_await routine;
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace

UIManager::UIManager() : _loading(*this, TypeName<WaitingCover>()), _waiting(*this, TypeName<WaitingDialog>()) {}

UIBuilderPtr UIManager::Show(std::string_view name, const Param& param) {
    UIBuilderPtr builder = MakeBuilder(name);
    StartCoroutine(RunShow(builder, param));
    return builder;
}

UIBuilderPtr UIManager::Append(std::string_view name, const Param& param) {
    UIBuilderPtr builder = _queues.emplace_back(MakeBuilder(name));
    StartCoroutine(RunQueued(builder, param));
    return builder;
}

void UIManager::Hide(UIBuilderPtr builder, const Param& param) {
    if (!uiItems.contains(builder)) {
        Log::Error("Not found builder {0}", builder ? builder->Name : "");
    } else if (builder->_state == UIBuilder::State::Open) {
        builder->_state = UIBuilder::State::Leaving;
        StartCoroutine(RunHide(std::move(builder), param));
    }
}

UIBuilderPtr UIManager::HideNewest(std::string_view className, const Param& param) {
    for (UIBuilderPtr builder : uiItems | std::views::keys | std::views::reverse) {
        if (builder->_className == className) {
            Hide(builder, param);
            return builder;
        }
    }
    return nullptr;
}

void UIManager::LayerHide(const BaseUI& ui, const Param& param) {
    if (const UIBuilderPtr builder = FindBuilder(ui)) {
        Hide(builder, param);
    }
}

void UIManager::ForceHide(UIBuilderPtr builder, const Param& param) {
    if (!builder || builder->_state == UIBuilder::State::Removed) {
        return;
    }
    onHideUI.Begin.Emit(builder, nullptr);
    Remove(builder, param);
    onHideUI.Finish.Emit(builder, nullptr);
}

void UIManager::ShowLoading() {
    _loading.Acquire({});
}

void UIManager::HideLoading() {
    _loading.Release();
}

UIBuilderPtr UIManager::ShowWaiting(std::string message, bool displayButton) {
    const Param record = StandardInformation{.message = std::move(message), .displayButton = displayButton};
    Tell(_waiting.Builder(), &BaseUI::OnSetup, record);
    return _waiting.Acquire(record);
}

void UIManager::HideWaiting() {
    _waiting.Release();
}

void UIManager::BlockScreen(bool block) {
    CanvasGroupByLayerName(Layers::Screens).SetBlocksRaycasts(!block);
}

BaseUI* UIManager::FindUI(const UIBuilderPtr& builder) const {
    const auto found = uiItems.find(builder);
    return found == uiItems.end() ? nullptr : found->second.Get();
}

UIBuilderPtr UIManager::FindBuilder(const BaseUI& ui) const {
    const auto found = std::ranges::find_if(uiItems, [&](const auto& item) { return item.second == &ui; });
    return found == uiItems.end() ? nullptr : found->first;
}

std::vector<BaseUI*> UIManager::PresentList() const {
    auto* const backKey = GetNode().GetComponent<UIHandleBackKey>();
    return backKey ? backKey->PresentList() : std::vector<BaseUI*>();
}

std::vector<BaseUI*> UIManager::PresentUIByLayer(std::string_view layer) const {
    const LayerCanvas* const layerCanvas = canvas->FindLayer(layer);
    std::vector<BaseUI*> present = PresentList();
    std::erase_if(present, [&](const BaseUI* ui) { return !layerCanvas || !layerCanvas->Contains(*ui); });
    return present;
}

const LayerRegistry* UIManager::FindLayerRegistry(const UIBuilder& builder) const {
    if (builder.layerRegistry) {
        return &*builder.layerRegistry;
    }
    const UIRegistry* const registry = UiData->FindUIRegistry(builder.Name);
    if (!registry) {
        return nullptr;
    }
    return UiData->FindLayerRegistry(registry->layerName.empty() ? UiData->defaultLayer : registry->layerName);
}

CanvasGroup& UIManager::CanvasGroupByLayerName(std::string_view layerName) const {
    const LayerRegistry* const layer = UiData->FindLayerRegistry(layerName);
    if (!layer) {
        throw std::invalid_argument(fmt::format("There is no layer named \"{}\"", layerName));
    }
    return *canvas->FindOrCreate(*layer).canvasGroup;
}

UIBuilderPtr UIManager::MakeBuilder(std::string_view name) const {
    const UIRegistry* const registry = UiData->TryFindUIRegistry(name);
    return registry ? std::make_shared<UIBuilder>(registry->Name, registry->className)
                    : std::make_shared<UIBuilder>(std::string(name), "");
}

Routine UIManager::RunShow(UIBuilderPtr builder, Param param) {
    onShowUI.Begin.Emit(builder, nullptr);
    // A UI made later begins at once, so that the request's frame gives it time too.
    std::shared_ptr<LaterUI> later = BeginLater(*builder);
    // The caller has yet to chain its callbacks and settings onto the builder.
    co_await NextFrame();
    if (const LayerRegistry* const layer = FindLayerRegistry(*builder);
        later && layer && layer->HashCode() != later->layer) {
        // The caller has moved it to another layer since: a copy that came already goes too.
        later->copy.Cancel();
        if (later->made) {
            later->made->GetNode().Destroy();
        }
        later.reset();
    }
    if (later) {
        co_await AwaitLater(builder, later);
        Create(builder, param, later->made);
    } else {
        Create(builder, param);
    }
    Tell(builder, &BaseUI::OnShow, param);
    Tell(builder, &BaseUI::OnSetup, param);
    if (builder->_state == UIBuilder::State::Open) {
        co_await Enter(builder, param);
    }
    onShowUI.Finish.Emit(builder, nullptr);
}

Routine UIManager::RunQueued(UIBuilderPtr builder, Param param) {
    const auto removed = [&] { return builder->_state == UIBuilder::State::Removed; };
    co_await WaitUntil([&] { return removed() || _queues.front() == builder; });
    if (!removed()) {
        co_await RunShow(builder, param);
    }
}

Routine UIManager::RunHide(UIBuilderPtr builder, Param param) {
    onHideUI.Begin.Emit(builder, nullptr);
    co_await Exit(builder, param, true);
    if (builder->_state == UIBuilder::State::Leaving) {
        Remove(builder, param);
    }
    co_await NextFrame();
    onHideUI.Finish.Emit(builder, nullptr);
}

void UIManager::Create(const UIBuilderPtr& builder, const Param& param, std::optional<Handle<BaseUI>> made) {
    if (builder->_state == UIBuilder::State::Removed) {
        if (made && *made) {
            (*made)->GetNode().Destroy();
        }
        return;
    }
    BaseUI* const ui = made ? made->Get() : TryInstantiate(*builder);
    if (!ui) {
        Remove(builder, {});
        return;
    }
    if (made) {
        // Its components enable here, before the manager knows it, and start in the next frame, after its show and
        // setup, as those of a UI made at once do.
        ui->GetNode().SetActive(true);
    }
    _madeInFrame = Time::FrameCount();
    uiItems.insert_or_assign(builder, ui);
    ui->_manager = this;
    ui->CanvasGroupAttribute(0, true);
    OnShowUI.Emit(builder, ui);
    builder->OnShow.Emit(param);
}

BaseUI* UIManager::TryInstantiate(const UIBuilder& builder) const {
    const UIRegistry* const registry = UiData->FindUIRegistry(builder.Name);
    const LayerRegistry* const layer = registry ? FindLayerRegistry(builder) : nullptr;
    if (!layer) {
        return nullptr;
    }
    try {
        return &registry->instantiate(canvas->FindOrCreate(*layer).GetNode(), registry->AssetName);
    } catch (...) {
        Log::CurrentException();
        return nullptr;
    }
}

std::shared_ptr<UIManager::LaterUI> UIManager::BeginLater(const UIBuilder& builder) {
    const UIRegistry* const registry = UiData->TryFindUIRegistry(builder.Name);
    const LayerRegistry* const layer = registry && registry->madeLater ? FindLayerRegistry(builder) : nullptr;
    if (!layer) {
        return nullptr;
    }
    auto later = std::make_shared<LaterUI>();
    later->layer = layer->HashCode();
    try {
        // It joins the layer within the incubation, often a frame before `Create`, and waits there inactive.
        later->copy = registry->instantiateLater(canvas->FindOrCreate(*layer).GetNode(), registry->AssetName,
                                                 {this, [made = std::weak_ptr(later)](BaseUI& ui) {
                                                      if (const auto waiting = made.lock()) {
                                                          waiting->made = &ui;
                                                      }
                                                  }});
        later->copy.ArriveInactive();
    } catch (...) {
        Log::CurrentException();
    }
    Engine::Get().WidenFrameShare(laterShare);
    return later;
}

Routine UIManager::AwaitLater(UIBuilderPtr builder, std::shared_ptr<LaterUI> later) {
    // The request's own frame was the first; it counts only if its own work left the copy some time, so that a copy
    // asked for in a long frame is not forced in the next one.
    int frames = laterFrames;
    for (int frame = 1; frame < frames && later->copy.IsPending(); ++frame) {
        if (builder->_state == UIBuilder::State::Removed) {
            break;
        }
        if (frame == 1 && Engine::Get().HadNoSpareTime()) {
            ++frames;
        }
        Engine::Get().WidenFrameShare(laterShare);
        co_await NextFrame();
    }
    if (builder->_state == UIBuilder::State::Removed) {
        later->copy.Cancel();
    } else {
        later->copy.Complete();
    }
}

void UIManager::Remove(const UIBuilderPtr& builder, const Param& param) {
    const Handle<BaseUI> ui = FindUI(builder);
    builder->_state = UIBuilder::State::Removed;
    std::erase(_queues, builder);
    uiItems.erase(builder);
    Callback<const Param&>(ui.Get(), &BaseUI::OnHide)(param);
    OnHideUI.Emit(builder, ui.Get());
    builder->OnHide.Emit(param);
}

// Another request may remove the UI at any wait, so both transitions look it up again at each step. Their hooks run
// regardless, which keeps the listeners balanced.

Routine UIManager::Enter(UIBuilderPtr builder, Param param) {
    onTransitionEnter.Begin.Emit(builder, FindUI(builder));
    if (BaseUI* const ui = FindUI(builder)) {
        ui->CanvasGroupAttribute(1, true);
        const std::string& registered = UiData->FindUIRegistry(builder->Name)->Enter;
        co_await PlayTransition(builder, builder->animEnter.empty() ? registered : builder->animEnter);
    } else {
        PlatformSdk::Get().crashReporter->LogException("Transition Enter Failed UI Name " + builder->Name);
    }
    if (BaseUI* const ui = FindUI(builder)) {
        co_await Guarded(ui->TransitionEnter(param));
    }
    Tell(builder, &BaseUI::OnTransitionEnter, param);
    onTransitionEnter.Finish.Emit(builder, FindUI(builder));
}

Routine UIManager::Exit(UIBuilderPtr builder, Param param, bool removing) {
    onTransitionExit.Begin.Emit(builder, FindUI(builder));
    if (BaseUI* const ui = FindUI(builder)) {
        co_await Guarded(ui->TransitionExit(param));
        const std::string& registered = UiData->FindUIRegistry(builder->Name)->Exit;
        co_await PlayTransition(builder, builder->animExit.empty() ? registered : builder->animExit);
    } else {
        Log::Warning("Transition Exit Failed UI: builder:{} and ui", builder->Name);
    }
    Tell(builder, &BaseUI::OnTransitionExit, param);
    if (BaseUI* const ui = FindUI(builder); ui && removing && builder->_state == UIBuilder::State::Leaving) {
        // It leaves the scene within this frame, before any tap can reach it, so disabling its whole tree is wasted.
        ui->GetNode().SetAlpha(builder->keepVisible ? ui->GetNode().Alpha() : 0);
    } else if (ui) {
        ui->CanvasGroupAttribute(builder->keepVisible ? ui->GetNode().Alpha() : 0, builder->keepVisible);
    }
    onTransitionExit.Finish.Emit(builder, FindUI(builder));
}

Routine UIManager::PlayTransition(UIBuilderPtr builder, std::string name) {
    const UITransition* const transition = UiData->TryFindTransition(name);
    if (BaseUI* const ui = FindUI(builder); ui && transition) {
        co_await Guarded(transition->Transition(builder, ui));
    }
}

void UIManager::Tell(const UIBuilderPtr& builder, void (BaseUI::*hook)(const Param&), const Param& param) const {
    Callback<const Param&>(FindUI(builder), hook)(param);
}

} // namespace plinkary
