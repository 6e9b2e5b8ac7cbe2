#pragma once

#include "ui/screens/BaseUI.h"

namespace plinkary {

class LocalizationSystem;

/// The base of every screen, dialog and toast. It keeps the template's texts current after a change of language.
class BaseScreen : public BaseUI {
public:
    /// Overrides call this first.
    void OnSetup(const Param& param) override;

protected:
    Inject<LocalizationSystem> _loc{this};

private:
    Routine RefreshAllLocalText();
};

} // namespace plinkary
