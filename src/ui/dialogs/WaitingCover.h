#pragma once

#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// Covers the screen while something loads, and cannot be dismissed. See `UIManager::ShowLoading`.
class WaitingCover final : public BaseScreen {
public:
    void OnBack() override {}
};

} // namespace plinkary
