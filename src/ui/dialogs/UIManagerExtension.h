#pragma once

#include "foundation/Callback.h"
#include "ui/dialogs/StandardInformation.h"

namespace plinkary {

class UIManager;

/// The standard dialogs that many places show in the same way.
namespace UIManagerExtension {

/// `onClose` runs however the dialog goes: by its button, the back key or its time.
void ShowBuiltInDialog(UIManager& manager, StandardInformation information, Callback<> onClose = {});

/// Asks whether to quit the game, and quits on yes.
void BackKeyConfirmExit(UIManager& manager);

} // namespace UIManagerExtension

} // namespace plinkary
