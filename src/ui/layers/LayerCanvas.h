#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/layers/LayerRegistry.h"

namespace plinkary {

class BaseUI;

/// Holds the UIs of one layer, the newest on top, and keeps one backdrop behind the topmost UI that asks for it.
class LayerCanvas final : public Component {
public:
    void SetConfig(LayerRegistry config);
    const LayerRegistry& Config() const { return _config; }

    void OnShowLayer(BaseUI& ui, bool enableBlackImage);
    /// Destroys the UI, if it is on this layer.
    void OnHideLayer(const BaseUI* ui);

    bool Contains(const BaseUI& ui) const;
    /// From the back to the front.
    std::vector<BaseUI*> UIs() const;

    Child<CanvasGroup> canvasGroup{this, "."};

private:
    struct Entry {
        Handle<BaseUI> ui;
        bool enableBlackImage = false;
    };

    void PlaceBackdrop();

    Child<Node> _blackImage{this, "blackImage"};
    LayerRegistry _config;
    std::vector<Entry> _uiItems;
};

} // namespace plinkary
