#pragma once

#include "engine/device/SystemLanguage.h"
#include "support/engine/ScreenTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

/// The game's UI manager, screens and English texts without its start-up: bind the services that the screen under test
/// needs, then `Ui().Show<T>()`.
class UITest : public ScreenTest {
protected:
    explicit UITest(WindowSize size = {});

    static UIManager& Ui() { return Container::Global().Resolve<UIManager>(); }

    /// Runs frames until no show, hide, push or pop is under way.
    void Settle();
    static void UseLanguage(SystemLanguage language);
    /// The built-in tables, which an avatar needs.
    static void BindDatabase();

    /// An owner for the test's callbacks.
    Owner owner;
};

} // namespace plinkary
