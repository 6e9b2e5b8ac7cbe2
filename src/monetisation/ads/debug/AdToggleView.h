/*
 * Declares a panel that lists ad networks as toggles; a coroutine makes the rows, and a map by
 * network name lets them be switched together.
 */
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"

#include <map>

namespace plinkary {

/// The overlay's panel with a switch for each ad network.
class AdToggleView final : public Component {
    void Awake() override;
    void Start() override;

    Routine AddRows();
    void SetAll(bool enabled);

    Child<Node> _waitData{this, "waitData"};
    Child<Node> _listRoot{this, "networkRows"};
    Child<Button> _selectAll{this, "selectAll"};
    Child<Button> _deselectAll{this, "deselectAll"};
    Child<Button> _close{this, "closeNetworks"};
    // Empty until `AddRows` has seen an adapter, so `SetAll` has no effect before then.
    std::map<std::string, Handle<Toggle>> _networkViews;
};

} // namespace plinkary
