/*
 * Settles which state a tab shows and writes it to the node as three flags, at most one of them
 * true.
 */
#include "menus/tabs/UITab.h"

#include "foundation/json/Json.h"

namespace plinkary {

void UITab::SetState(State state) {
    _state = _isLocked ? State::Locked : _haveNotification ? State::Notification : state;
    GetNode().Set("active", _state == State::Active);
    GetNode().Set("locked", _state == State::Locked);
    GetNode().Set("notified", _state == State::Notification);
}

void UITab::SetLock(bool locked) {
    _isLocked = locked;
    // `InActive` is just the fallback: `SetState` still puts a lock or notification first.
    SetState(State::InActive);
}

void UITab::SetNotification(bool notification) {
    _haveNotification = notification;
    SetState(State::InActive);
}

} // namespace plinkary
