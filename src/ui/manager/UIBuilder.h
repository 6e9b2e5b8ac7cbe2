#pragma once

#include "core/Param.h"
#include "engine/routines/Routine.h"
#include "foundation/Signal.h"
#include "foundation/TypeName.h"
#include "ui/layers/LayerRegistry.h"

#include <optional>
#include <string>
#include <vector>

namespace plinkary {

class UIBuilder;
using UIBuilderPtr = std::shared_ptr<UIBuilder>;

/// What only a pushed child has.
struct StackBuilder {
    Signal<const Param&> OnPop;
};

/// One request for a UI. It is returned before the UI exists, so whatever is chained onto it applies to that request:
/// `_uiManager->Show<StoreScreen>()->AddEventOnHide({this, &Shop::Refresh});`
class UIBuilder final : public std::enable_shared_from_this<UIBuilder> {
public:
    UIBuilder(std::string name, std::string_view className) : Name(std::move(name)), _className(className) {}

    /// Runs once the UI has been created, before its own `OnShow` and `OnSetup`.
    UIBuilderPtr AddEventOnShow(Callback<const Param&> callback);
    /// Runs once, with the UI's result, when it has been removed or could not be created. A pop is no removal.
    UIBuilderPtr AddEventOnHide(Callback<const Param&> callback);
    /// These two apply to pushed children only.
    UIBuilderPtr SetEventPop(Callback<const Param&> callback);
    UIBuilderPtr AddEventPop(Callback<const Param&> callback);

    /// Replaces the registered transitions by name. An empty name keeps the registered one.
    UIBuilderPtr SetAnim(std::string enter, std::string exit);
    /// The same for the parent: how it leaves for this push and comes back at the pop.
    UIBuilderPtr SetPushAnim(std::string enter, std::string exit);
    UIBuilderPtr SetLayer(LayerRegistry layer);
    UIBuilderPtr SetAnalyticName(std::string name);

    /// Drops the show and hide callbacks.
    void Reset();

    /// `co_await` it to go on when the UI has been removed.
    Wait WaitComplete() const;

    /// `T` may be only declared.
    template <class T>
    bool IsType() const {
        return _className == TypeName<T>();
    }

    /// The registry name, such as "Game.WaitingDialog".
    const std::string Name;
    std::string AnalyticsName;
    std::optional<LayerRegistry> layerRegistry;
    std::string animEnter;
    std::string animExit;
    /// The UI stays shown and touchable while a child is pushed over it.
    bool keepVisible = false;

    Signal<const Param&> OnShow;
    Signal<const Param&> OnHide;

    std::weak_ptr<UIBuilder> parent;
    /// Every child ever pushed onto this UI.
    std::vector<UIBuilderPtr> children;
    /// The children that have not been popped, oldest first.
    std::vector<UIBuilderPtr> stack;
    std::optional<StackBuilder> stackBuilder;

private:
    friend class UIManager;
    enum class State { Open, Leaving, Removed };

    std::string_view _className;
    State _state = State::Open;
};

} // namespace plinkary
