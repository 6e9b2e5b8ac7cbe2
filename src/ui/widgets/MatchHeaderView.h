#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"

namespace plinkary {

/// The heading of one section of the match list.
class MatchHeaderView final : public Component {
public:
    void SetContent(std::string_view text) { _label->SetText(text); }
    void SetContentColor(Color color) { _label->SetColor(color); }
    void SetBackgroundColor(Color color) { GetNode().Set("backgroundColor", color); }
    void SetHeaderColor(Color color) { GetNode().Set("headerColor", color); }
    void SetInteractable(bool interactable) { canvasGroup->SetInteractable(interactable); }

    void Hide();
    void AnimContruct();
    /// Headings further down the list, with a higher `counter`, leave later.
    void AnimDecontruct(int counter);

    Child<CanvasGroup> canvasGroup{this, "."};
    Child<Node> line{this, "line"};

private:
    Child<Label> _label{this, "heading"};
};

} // namespace plinkary
