#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

/// One tab of the menu's bar. A lock hides a notification, and either hides whether the tab is the chosen one.
class UITab final : public Component {
public:
    enum class State { Invalid = -1, InActive, Active, Locked, Notification };

    State GetState() const { return _state; }
    void SetState(State state);
    void SetLock(bool locked);
    void SetNotification(bool notification);

    Child<Button> button{this, "."};

private:
    void Awake() override { SetState(State::InActive); }

    State _state = State::Invalid;
    bool _isLocked = false;
    bool _haveNotification = false;
};

} // namespace plinkary
