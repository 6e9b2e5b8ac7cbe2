#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// Answers for native ads, which the game does not serve.
class AdmobNativeAdManager final : public Component {
public:
    bool IsReady() const { return false; }
};

} // namespace plinkary
