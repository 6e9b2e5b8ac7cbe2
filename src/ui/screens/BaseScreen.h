#pragma once

#include "ui/screens/BaseUI.h"

namespace plinkary {

class LocalizationSystem;

/// The base of every screen, dialog and toast. Texts given by `key` follow a change of language by themselves.
class BaseScreen : public BaseUI {
protected:
    Inject<LocalizationSystem> _loc{this};
};

} // namespace plinkary
