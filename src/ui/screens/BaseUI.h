#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

class UIManager;

/// The root component of everything that the UI manager shows. Screens and dialogs derive from `BaseScreen`.
///
/// Shown:  Awake, OnShow, OnSetup, the registered transition, TransitionEnter, OnTransitionEnter.
/// Pushed: the same with OnPush for OnShow; a popped UI is kept, and its next push starts at OnPush.
/// Hidden: TransitionExit, the registered transition, OnTransitionExit, OnHide. A scene change calls only OnHide.
class BaseUI : public Component {
public:
    virtual void OnShow(const Param& /*param*/) {}
    virtual void OnPush(const Param& /*param*/) {}
    virtual void OnSetup(const Param& /*param*/) {}
    virtual void OnHide(const Param& /*param*/) {}
    virtual void OnTransitionEnter(const Param& /*param*/) {}
    virtual void OnTransitionExit(const Param& /*param*/) {}
    /// The UI's own animations. By default each takes one frame.
    virtual Routine TransitionEnter(Param param);
    virtual Routine SkipTransitionEnter();
    virtual Routine TransitionExit(Param param);
    /// The back key. By default it closes the UI.
    virtual void OnBack();

    /// Null in Awake, after the removal, and for a UI that the manager did not create. The requests below then do
    /// nothing and return null.
    UIBuilderPtr Builder() const;

    void Close();
    /// Pops a pushed UI and hides any other. `result` goes to the pop or hide callbacks.
    UIBuilderPtr AutoHide(const Param& result = {});
    UIBuilderPtr Hide(const Param& result = {});
    UIBuilderPtr Pop(const Param& result = {});

    UIBuilderPtr Push(std::string_view name, const Param& param = {});
    template <class T>
    UIBuilderPtr Push(const Param& param = {}) {
        return Push(TypeName<T>(), param);
    }

    /// Pushes another UI in this one's place on the parent's stack.
    UIBuilderPtr Replace(std::string_view name, const Param& param = {});
    template <class T>
    UIBuilderPtr Replace(const Param& param = {}) {
        return Replace(TypeName<T>(), param);
    }

    Routine FadeOut(Seconds time);
    Tween DoFadeOut(Seconds time);
    void BlocksRaycasts(bool enable);
    void CanvasGroupAttribute(float alpha, bool blocksRaycasts);

    Child<CanvasGroup> canvasGroup{this, "."};
    /// Kept by the screens that need it.
    bool isPresenting = false;

protected:
    /// The parameter of a UI that cannot do without it. Throws unless it is a `T`.
    template <class T>
    const T& Require(const Param& param) const {
        const T* const value = param.As<T>();
        if (!value) {
            FailForLackOf(TypeName<T>());
        }
        return *value;
    }

private:
    friend class UIManager;

    [[noreturn]] void FailForLackOf(std::string_view parameterType) const;

    Handle<UIManager> _manager;
};

} // namespace plinkary
