#pragma once

#include "engine/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "foundation/collections/OrderedMap.h"
#include "ui/manager/CountedUI.h"
#include "ui/manager/UIBuilder.h"
#include "ui/scenes/SceneBuilder.h"

namespace plinkary {

class BaseSceneTransition;
class BaseUI;
class CanvasGroup;
class UICanvas;
class UIData;

/// The hooks around one kind of request. The UI is null where it may not exist.
struct DelegateProcess {
    Signal<const UIBuilderPtr&, BaseUI*> Begin;
    Signal<const UIBuilderPtr&, BaseUI*> Finish;
};

/// The hooks of a push or a pop, each with the UI that leaves and the one that comes. `change` is between the two.
struct DelegateSequent {
    Signal<const UIBuilderPtr&, const UIBuilderPtr&> begin;
    Signal<const UIBuilderPtr&, const UIBuilderPtr&> change;
    Signal<const UIBuilderPtr&, const UIBuilderPtr&> finish;
};

/// Owns every screen, dialog, cover and toast from its creation to its removal, and changes the content scene.
///
/// A request returns at once and takes a few frames; meanwhile touches and the back key are ignored. A UI is asked for
/// by class, which may be only declared, or by registry name.
class UIManager final : public Component {
public:
    UIManager();

    UIBuilderPtr Show(std::string_view name, const Param& param = {});
    template <class T>
    UIBuilderPtr Show(const Param& param = {}) {
        return Show(TypeName<T>(), param);
    }

    /// Shows the UI once every UI appended before it has been removed.
    UIBuilderPtr Append(std::string_view name, const Param& param = {});
    template <class T>
    UIBuilderPtr Append(const Param& param = {}) {
        return Append(TypeName<T>(), param);
    }

    /// Plays the exit transition and removes the UI. `param` goes to the hide callbacks. A repeat is ignored.
    void Hide(UIBuilderPtr builder, const Param& param = {});
    /// Hides the newest `T`; null when there is none.
    template <class T>
    UIBuilderPtr Hide(const Param& param = {}) {
        return HideNewest(TypeName<T>(), param);
    }
    void LayerHide(const BaseUI& ui, const Param& param = {});
    /// Removes the UI within the call. A request that has no UI yet never shows.
    void ForceHide(UIBuilderPtr builder, const Param& param = {});

    /// The top of the parent's stack leaves and the child enters. A child pushed before keeps its builder and its UI.
    UIBuilderPtr Push(const UIBuilderPtr& parent, std::string_view childName, const Param& param = {});
    UIBuilderPtr Push(const BaseUI& parentUi, std::string_view childName, const Param& param = {});
    template <class T, class Parent>
    UIBuilderPtr Push(const Parent& parent, const Param& param = {}) {
        return Push(parent, TypeName<T>(), param);
    }

    /// Pushes onto the newest presented screen, or shows the UI when there is none.
    UIBuilderPtr PushScreen(std::string_view name, const Param& param = {});
    template <class T>
    UIBuilderPtr PushScreen(const Param& param = {}) {
        return PushScreen(TypeName<T>(), param);
    }

    /// The child leaves, but is kept for its next push, and the parent enters again.
    UIBuilderPtr Pop(UIBuilderPtr childBuilder, const Param& param = {});
    UIBuilderPtr Pop(const BaseUI& childUi, const Param& param = {});

    /// The loading cover and the waiting dialog are counted: each show needs its hide.
    void ShowLoading();
    void HideLoading();
    bool LoadingShowing() const { return _loading.IsHeld(); }
    UIBuilderPtr ShowWaiting(std::string message, bool displayButton = false);
    void HideWaiting();

    /// Whether a screen or dialog was made in this frame. Work that may wait a frame leaves such a frame alone: a large
    /// template made beside another made the longest frames.
    bool MadeUIThisFrame() const { return _madeInFrame == Time::FrameCount(); }

    /// Stops or allows touches on the layer of the screens.
    void BlockScreen(bool block);

    BaseUI* FindUI(const UIBuilderPtr& builder) const;
    UIBuilderPtr FindBuilder(const BaseUI& ui) const;
    /// Every created UI of exactly that class, popped ones included, oldest first.
    template <class T>
    std::vector<T*> FindPresent() const {
        std::vector<T*> found;
        for (const auto& [builder, ui] : uiItems) {
            if (builder->template IsType<T>() && ui) {
                found.push_back(&dynamic_cast<T&>(*ui));
            }
        }
        return found;
    }
    /// Every created UI that is also a `T`, such as an interface, oldest first.
    template <class T>
    std::vector<T*> FindPresentAs() const {
        std::vector<T*> found;
        for (const auto& [builder, ui] : uiItems) {
            if (auto* const as = dynamic_cast<T*>(ui.Get())) {
                found.push_back(as);
            }
        }
        return found;
    }
    /// The UIs that have finished entering and not begun to leave, oldest first.
    std::vector<BaseUI*> PresentList() const;
    std::vector<BaseUI*> PresentUIByLayer(std::string_view layer) const;

    const LayerRegistry* FindLayerRegistry(const UIBuilder& builder) const;
    CanvasGroup& CanvasGroupByLayerName(std::string_view layerName) const;

    /// Starts the change to another content scene. Changes run one at a time.
    SceneBuilder LoadScene(std::string name);
    /// The same as a routine that ends with the change.
    Routine LoadScene(SceneBuilder scene);
    RoutineHandle FuncLoadScene(const SceneBuilder& scene);
    RoutineHandle FuncUnLoadScene(const std::optional<SceneBuilder>& scene);
    BaseSceneTransition& FindSceneTransition(const std::optional<SceneBuilder>& exitScene,
                                             const SceneBuilder& enterScene) const;
    /// Whether the UI of that name stays when the scene changes.
    bool ValidateChangeScene(std::string_view name) const;

    Inject<UIData> UiData{this};
    Handle<UICanvas> canvas;

    /// Every created UI, in the order of creation.
    OrderedMap<UIBuilderPtr, Handle<BaseUI>> uiItems;
    /// The children whose push is under way.
    std::vector<UIBuilderPtr> pushings;
    /// The last one is the current content scene.
    std::vector<SceneBuilder> scenes;

    /// A UI has been created; a UI has been removed.
    Signal<const UIBuilderPtr&, BaseUI*> OnShowUI, OnHideUI;
    DelegateProcess onShowUI, onHideUI, onPushUI, onPopUI, onTransitionEnter, onTransitionExit;
    DelegateSequent onPush, onPop;
    Signal<const SceneBuilder&> OnStartLoadScene, OnFinishLoadScene;
    /// The first change has no scene to unload.
    Signal<const std::optional<SceneBuilder>&> OnStartUnLoadScene, OnFinishUnLoadScene;

private:
    UIBuilderPtr MakeBuilder(std::string_view name) const;
    UIBuilderPtr FindOrAddChild(const UIBuilderPtr& parent, std::string_view name) const;
    UIBuilderPtr HideNewest(std::string_view className, const Param& param);

    Routine RunShow(UIBuilderPtr builder, Param param);
    Routine RunQueued(UIBuilderPtr builder, Param param);
    Routine RunHide(UIBuilderPtr builder, Param param);
    Routine RunPush(UIBuilderPtr present, UIBuilderPtr child, Param param);
    Routine RunPop(UIBuilderPtr child, UIBuilderPtr parent, Param param);
    Routine RunSceneChange(std::optional<SceneBuilder> exitScene, SceneBuilder scene);
    Routine RunLoad(SceneBuilder scene);
    Routine RunUnload(std::optional<SceneBuilder> scene);

    /// `made` is the UI when it was made later; null then means that it could not be made.
    void Create(const UIBuilderPtr& builder, const Param& param, std::optional<Handle<BaseUI>> made = {});
    BaseUI* TryInstantiate(const UIBuilder& builder) const;
    /// A UI registered as made later, on its way.
    struct LaterUI {
        /// A request that ends on the way, as at a reboot, leaves nothing made.
        ~LaterUI() { copy.Cancel(); }

        LaterCopy copy;
        Handle<BaseUI> made;
        /// The layer that it is made for.
        int layer = 0;
    };
    /// Null when the UI is made at once.
    std::shared_ptr<LaterUI> BeginLater(const UIBuilder& builder);
    /// Finishes the copy at once once it has had its frames, or drops it when the request has been withdrawn.
    Routine AwaitLater(UIBuilderPtr builder, std::shared_ptr<LaterUI> later);
    void Remove(const UIBuilderPtr& builder, const Param& param);
    Routine Enter(UIBuilderPtr builder, Param param);
    /// `removing`: the UI goes once it has left, unless shown again meanwhile.
    Routine Exit(UIBuilderPtr builder, Param param, bool removing = false);
    Routine PlayTransition(UIBuilderPtr builder, std::string name);
    /// Calls a hook of the builder's UI, if there is one. Its exception must not leave the request half done.
    void Tell(const UIBuilderPtr& builder, void (BaseUI::*hook)(const Param&), const Param& param) const;

    std::vector<UIBuilderPtr> _queues;
    bool _changingScene = false;
    CountedUI _loading;
    CountedUI _waiting;
    std::int64_t _madeInFrame = -1;
};

} // namespace plinkary
