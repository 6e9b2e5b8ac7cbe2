#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "menus/profile/StatBlockView.h"

namespace plinkary {

class ProfileView;

/// A card of statistics. One of the first screenful comes in with the view; any other waits until the player has
/// scrolled it wholly into view and stopped scrolling.
class GroupBlock final : public Component {
public:
    void Setup();
    void SetVisible(bool visible);
    /// Runs until the group has come in; stopped by the next `Setup`.
    Routine Enter();
    void OnScrollChangeValue();

    std::vector<StatBlockView*> BlockViews() const { return GetNode().GetComponentsInChildren<StatBlockView>(); }
    bool IsSetupDisplay() const { return GetNode().Get<bool>("setupDisplay"); }
    bool IsDisplaying() const { return _isDisplaying; }

    Handle<ProfileView> profileView;
    /// How long scrolling must rest before a waiting group may come in.
    Seconds timeScroll = 0.3s;

private:
    Routine WaitDisplay();
    bool LiesWithin(float bandTop, float bandBottom) const;

    Child<CanvasGroup> _canvasGroup{this, "."};
    Seconds _lastTimeScroll{};
    bool _isDisplaying = false;
    RoutineHandle _routineWaitDisplay;
    Tween _entrance;
};

} // namespace plinkary
