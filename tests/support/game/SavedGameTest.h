#pragma once

#include "app/SavedRecords.h"
#include "core/saves/GameData.h"
#include "core/saves/LoadGameDataJob.h"
#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace plinkary {

/// A bare engine with the game's save store, on an empty data folder.
class SavedGameTest : public testing::Test {
protected:
    SavedGameTest() { Reload(); }

    /// Replaces the store, as a restart does: only what was saved is still there.
    static void Reload() { std::make_shared<LoadGameDataJob>(SavedRecords())->Run(); }

    static GameData& Saves() { return GameData::Instance(); }

    template <class T>
    static T& Record() {
        return *Saves().GetProfileData<T>();
    }

    void RunFrame() { engine.Step(0.02s); }

    Engine engine;
};

} // namespace plinkary
