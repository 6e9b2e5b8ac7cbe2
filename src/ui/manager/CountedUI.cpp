/*
 * Shares one UI among callers by counting them. The first Acquire shows it, later ones get the
 * same builder, and the last Release starts a coroutine that hides it unless another Acquire stops
 * it first.
 */
#include "ui/manager/CountedUI.h"

#include "ui/manager/UIManager.h"

namespace plinkary {

UIBuilderPtr CountedUI::Acquire(const Param& param) {
    ++_counter;
    _pendingHide.Stop();
    if (!_builder) {
        _builder = _manager.Show(_name, param);
        _builder->AddEventOnHide({this, [this, builder = _builder.get()] { Forget(builder); }});
    }
    return _builder;
}

void CountedUI::Release() {
    if (_counter > 0 && --_counter == 0) {
        _pendingHide = StartCoroutine(HideOnceCreated());
    }
}

Routine CountedUI::HideOnceCreated() {
    co_await WaitUntil([this] { return _manager.FindUI(_builder) != nullptr; });
    // `_builder` is cleared before Hide runs, so Forget finds no match and leaves the state alone.
    _manager.Hide(std::exchange(_builder, nullptr));
}

/// The UI can also go without being released, as it does when the scene changes.
void CountedUI::Forget(const UIBuilder* removed) {
    if (_builder.get() == removed) {
        _builder = nullptr;
        _counter = 0;
        _pendingHide.Stop();
    }
}

} // namespace plinkary
