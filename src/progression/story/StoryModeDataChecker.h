#pragma once

#include "engine/Object.h"

#include <string>
#include <vector>

namespace plinkary {

class GameData;
class PVGameDatabase;

/// Fills a new player's copies of the ladder and the pool at start-up, and notices when the table has changed them.
class StoryModeDataChecker final : public Object {
public:
    void Initialize();
    void UpdateUserStoryModeModel();

    static bool IsValueOfListEqual(const std::vector<std::string>& a, const std::vector<std::string>& b) {
        return a == b;
    }

private:
    void CheckInitialDataForUserModel();
    void SaveNewConfigToCurrent();

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
};

} // namespace plinkary
