#pragma once

#include "foundation/Callback.h"
#include "ui/layers/LayerRegistry.h"
#include "ui/transitions/TransitionNames.h"

#include <string>
#include <string_view>

namespace plinkary {

class BaseUI;
class LaterCopy;
class Node;

/// Where a UI lies and how it comes and goes. Start from one of the presets.
struct UIStyle {
    /// Empty means the default layer.
    std::string layerName;
    /// The layer's dimming backdrop lies right behind the UI and takes the touches that miss it.
    bool enableBlackImage = false;
    /// Names of transitions; empty for none.
    std::string Enter;
    std::string Exit;
    /// Made over the spare time of its request's frame and the next, rather than in one: for a large screen that
    /// shows nothing in its first moments, as one behind a cover or one that fades in from nothing.
    bool madeLater = false;

    static UIStyle Screen() { return {Layers::Screens, false, Transitions::ScreenIn, Transitions::ScreenOut}; }
    static UIStyle Dialog() { return {Layers::Dialogs, true, Transitions::DialogIn, Transitions::DialogOut}; }
    /// On that layer, without backdrop or transitions.
    static UIStyle On(std::string layer) { return {std::move(layer)}; }

    UIStyle With(std::string enter, std::string exit) const {
        return {layerName, enableBlackImage, std::move(enter), std::move(exit), madeLater};
    }
    UIStyle MadeLater() const {
        UIStyle style = *this;
        style.madeLater = true;
        return style;
    }
    /// For a UI that moves by its own `TransitionEnter` and `TransitionExit`.
    UIStyle SelfAnimated() const { return With({}, {}); }
};

/// One UI that the manager can show.
struct UIRegistry : UIStyle {
    std::string Name;
    std::string_view className;
    /// The template's name.
    std::string AssetName;
    BaseUI& (*instantiate)(Node& parent, std::string_view templateName) = nullptr;
    LaterCopy (*instantiateLater)(Node& parent, std::string_view templateName, Callback<BaseUI&> ready) = nullptr;
};

} // namespace plinkary
