#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

class UIManager;

/// Hides its item while any of the UIs that the template lists in `uiNames` is shown. With `visibleWay: "Alpha"` it
/// fades; otherwise it goes at once.
class UIVisibleHelper final : public Component {
    void Awake() override;
    void OnShowUI(const UIBuilderPtr& builder);
    void OnHideUI(const UIBuilderPtr& builder);
    void Visible(bool visible);

    Inject<UIManager> _uiManager{this};
    Child<CanvasGroup> _canvasGroup{this, "."};
    std::vector<std::string> _uiNames;
    std::vector<UIBuilderPtr> _uiPresents;
};

} // namespace plinkary
