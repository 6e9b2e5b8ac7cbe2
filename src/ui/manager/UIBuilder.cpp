/*
 * Records the options and callbacks of one UI request. The setters return the builder itself
 * through `shared_from_this`, so calls can be chained, but the builder must already be owned by a
 * `shared_ptr`. The pop setters change nothing unless `stackBuilder` is set.
 */
#include "ui/manager/UIBuilder.h"

namespace plinkary {

UIBuilderPtr UIBuilder::AddEventOnShow(Callback<const Param&> callback) {
    OnShow.Connect(std::move(callback));
    return shared_from_this();
}

UIBuilderPtr UIBuilder::AddEventOnHide(Callback<const Param&> callback) {
    OnHide.Connect(std::move(callback));
    return shared_from_this();
}

// Replaces the pop callbacks added so far, while AddEventPop keeps them.
UIBuilderPtr UIBuilder::SetEventPop(Callback<const Param&> callback) {
    if (stackBuilder) {
        stackBuilder->OnPop.Clear();
    }
    return AddEventPop(std::move(callback));
}

UIBuilderPtr UIBuilder::AddEventPop(Callback<const Param&> callback) {
    if (stackBuilder) {
        stackBuilder->OnPop.Connect(std::move(callback));
    }
    return shared_from_this();
}

UIBuilderPtr UIBuilder::SetAnim(std::string enter, std::string exit) {
    animEnter = std::move(enter);
    animExit = std::move(exit);
    return shared_from_this();
}

UIBuilderPtr UIBuilder::SetPushAnim(std::string enter, std::string exit) {
    // The parent is held weakly, so without a living parent the names are dropped and the chain
    // goes on.
    if (const UIBuilderPtr pushedOnto = parent.lock()) {
        pushedOnto->SetAnim(std::move(enter), std::move(exit));
    }
    return shared_from_this();
}

UIBuilderPtr UIBuilder::SetLayer(LayerRegistry layer) {
    layerRegistry = std::move(layer);
    return shared_from_this();
}

UIBuilderPtr UIBuilder::SetAnalyticName(std::string name) {
    AnalyticsName = std::move(name);
    return shared_from_this();
}

void UIBuilder::Reset() {
    OnShow.Clear();
    OnHide.Clear();
}

Wait UIBuilder::WaitComplete() const {
    // The condition holds a `shared_ptr`, so the builder stays alive during the wait even if the
    // caller drops its own.
    return WaitUntil([self = shared_from_this()] { return self->_state == State::Removed; });
}

} // namespace plinkary
