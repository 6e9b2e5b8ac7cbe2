#pragma once

#include "foundation/Owner.h"

namespace plinkary {

class UIManager;

/// Whether a reward dialog is on its way in. Counters of what it pays wait for it, so that the new balance arrives
/// with the dialog rather than before it.
class RewardDialogEntry {
public:
    /// Listens for as long as `owner` lives, which holds this.
    void Follow(Lifetime owner, UIManager& uiManager);
    bool IsShowing() const { return _isShowing; }

private:
    bool _isShowing = false;
};

} // namespace plinkary
