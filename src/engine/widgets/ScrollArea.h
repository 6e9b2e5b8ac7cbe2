#pragma once

#include "engine/widgets/Widget.h"

namespace plinkary {

/// A ScrollArea. Nodes put under `Content()` line up in its column, row or grid.
class ScrollArea : public Widget {
public:
    Signal<> onScroll;

    Node& Content() const { return *_content; }

    /// How far the content has moved from its start (the top, or the left), in canvas units.
    float GetOffset() const;
    void SetOffset(float offset);
    float GetMaxOffset() const;
    /// The offset as a share: 0 at the start, 1 at the end.
    float GetProgress() const;
    void SetProgress(float progress);

    // These take in what was added during this frame.
    void ScrollToStart() { SetOffset(0); }
    void ScrollToEnd();
    /// Brings a descendant as near to the middle of the view as it can come.
    void ScrollTo(Node& target);
    /// Whether a descendant shows in the view, or comes within `margin` of it, as last laid out: it is asked of many
    /// nodes in turn, so after a change call `UpdateLayout` once before asking.
    bool IsInView(const Node& descendant, float margin = 0) const;

    /// Whether the player can scroll. Content that fits never scrolls.
    void SetScrollable(bool scrollable);
    bool IsHorizontal() const { return _horizontal; }

protected:
    void Awake() override;
    float ViewLength() const;

private:
    Handle<Node> _content;
    bool _horizontal = false;
};

} // namespace plinkary
