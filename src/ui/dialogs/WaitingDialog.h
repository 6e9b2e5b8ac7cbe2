#pragma once

#include "engine/widgets/Label.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

/// Says what the player is waiting for, and cannot be dismissed. See `UIManager::ShowWaiting`.
class WaitingDialog final : public AnimatedScreen {
public:
    void OnSetup(const Param& param) override;
    void OnBack() override {}

private:
    Child<Label> _message{this, "message"};
};

} // namespace plinkary
