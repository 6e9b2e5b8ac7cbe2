#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class UIManager;

/// Tells the player, once each time it happens, that the phone is too full to keep their progress.
class FullDiskNotice final : public Component {
    void Awake() override;
    void Owe();
    /// Not while starting: the menu's arrival closes whatever is open.
    Routine ShowOnceStarted();

    Inject<UIManager> _manager{this};
    bool _owed = false;
};

} // namespace plinkary
