/*
 * Slides a row's panel open and shut by animating the node's width. A process-wide signal, joined
 * by each panel in `Awake`, lets an opening panel close the rest.
 */
#include "menus/main/SwipeUI.h"

#include "engine/Engine.h"
#include "foundation/json/Json.h"

namespace plinkary {
namespace {

constexpr float offset = 240;
constexpr Seconds duration = 0.2s;

struct AllPanels {
    Signal<> CloseAll;
};

} // namespace

void SwipeUI::Awake() {
    ProcessWide<AllPanels>().CloseAll.Connect(this, &SwipeUI::OnSwipeLeft);
}

void SwipeUI::OnSwipeRight() {
    if (_enable) {
        // This reaches the opening panel too, so it must come first: the closing slide it starts
        // here is killed on the next line.
        ProcessWide<AllPanels>().CloseAll.Emit();
        _slide.Kill();
        _slide = Tween::Property(this, GetNode(), "width", offset, duration);
        SetShown(true);
    }
}

void SwipeUI::OnSwipeLeft() {
    if (_enable) {
        _slide.Kill();
        _slide = Tween::Property(this, GetNode(), "width", 0, duration).OnComplete([this] { SetShown(false); });
    }
}

void SwipeUI::ForceClose() {
    _slide.Kill();
    _isShow = false;
    GetNode().Set("width", 0);
}

void SwipeUI::SetShown(bool isShow) {
    _isShow = isShow;
    OnStateChanged.Emit(isShow);
}

} // namespace plinkary
