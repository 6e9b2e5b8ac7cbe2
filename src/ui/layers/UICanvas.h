#pragma once

#include "engine/scene/Component.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

class BaseUI;
class LayerCanvas;
class UIManager;

/// Keeps the layers, made on first use, and holds touches off them while any request of the UI manager runs.
class UICanvas final : public Component {
public:
    /// The layers lie beside the scenes under `rootUi`, so that they can be drawn both behind and in front of them.
    explicit UICanvas(Node& rootUi) : _rootUi(rootUi) {}

    LayerCanvas& FindOrCreate(const LayerRegistry& config);
    /// Null until the layer is first used.
    LayerCanvas* FindLayer(std::string_view layerName) const;

    bool IsInTransition() const { return _transitions > 0; }
    /// The registry names of the UIs that can be seen, topmost last.
    std::vector<std::string> ShownNames() const;

    /// A tap that the input lock has kept from the UIs.
    Signal<> onLockedTap;

private:
    void Awake() override;
    void OnDestroy() override;

    void Place(const UIBuilderPtr& builder, BaseUI* ui);
    void TakeAway(const UIBuilderPtr& builder, BaseUI* ui);
    void CountTransition(int change);

    Inject<UIManager> _uiManager{this};
    Node& _rootUi;
    Handle<Node> _inputLock;
    /// From the back to the front.
    std::vector<Handle<LayerCanvas>> _layers;
    int _transitions = 0;
};

} // namespace plinkary
