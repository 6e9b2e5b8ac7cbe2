#pragma once

#include "engine/motion/Animator.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// The ground behind every screen. It stays through all scene changes.
class BackgroundScreen final : public BaseScreen {
public:
    void OnBack() override {}
    void UpdateSpeed() { _animator->SetSpeed(speed); }

    float speed = 1;

private:
    void Start() override { UpdateSpeed(); }

    Child<Animator> _animator{this, "animator"};
};

} // namespace plinkary
