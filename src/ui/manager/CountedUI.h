#pragma once

#include "engine/Object.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

class UIManager;

/// A UI that several callers share: it shows from the first `Acquire` until as many `Release`s.
class CountedUI final : public Object {
public:
    CountedUI(UIManager& manager, std::string_view name) : _manager(manager), _name(name) {}

    /// `param` is used only when the UI has to be shown.
    UIBuilderPtr Acquire(const Param& param);
    /// One too many is ignored.
    void Release();

    bool IsHeld() const { return _counter > 0; }
    /// Null while the UI is not asked for.
    const UIBuilderPtr& Builder() const { return _builder; }

private:
    Routine HideOnceCreated();
    void Forget(const UIBuilder* removed);

    UIManager& _manager;
    std::string_view _name;
    UIBuilderPtr _builder;
    int _counter = 0;
    RoutineHandle _pendingHide;
};

} // namespace plinkary
