#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "support/engine/PlayerTest.h"

namespace plinkary {

/// A bare engine in an offscreen window, for trying one template with whichever services the test binds.
class ScreenTest : public PlayerTest {
protected:
    explicit ScreenTest(WindowSize size = {}) : _driver(size) {}

    Driver& GetDriver() override { return _driver; }

    /// Shows a template with a `T` on it, after its first frame.
    template <class T>
    T& Show(std::string_view templateName = TypeName<T>()) {
        T& component = Instantiate<T>(SceneManager::Get().ActiveRoot(), templateName);
        RunFrames();
        return component;
    }

    Engine engine;

private:
    Driver _driver;
};

} // namespace plinkary
