#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class IAds;

/// A place for a floating banner inside a screen. It takes no room while it is empty.
class FloatBannerSlot final : public Component {
public:
    /// Read once, when the slot starts.
    bool enablePlacement = false;
    /// A banner has come, or gone.
    Signal<bool> OnShowAd;

private:
    void Start() override;

    Inject<IAds> _ads{this};
};

} // namespace plinkary
