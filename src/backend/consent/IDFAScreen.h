#pragma once

#include "engine/widgets/Button.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

/// Explains the device's tracking question before the system asks it. A touch anywhere closes it.
class IDFAScreen final : public AnimatedScreen {
    void Awake() override { _anywhere->onClick.Connect(this, &IDFAScreen::Close); }

    Child<Button> _anywhere{this, "anywhere"};
};

} // namespace plinkary
