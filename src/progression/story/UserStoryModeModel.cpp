/*
 * Reads and replaces the topic id at the player's place on the ladder, tolerating an index past
 * its end.
 */
#include "progression/story/UserStoryModeModel.h"

#include "foundation/Log.h"

#include <algorithm>

namespace plinkary {

// The upper bound is the size itself: with 5 levels, index 5 is kept and means finished.
void UserStoryModeModel::SetCurrentLevelIndex(int index) {
    _currentLevelIndex = std::clamp(index, 0, static_cast<int>(LevelInfoIds.size()));
}

std::string UserStoryModeModel::CurrentLevelInfoId() const {
    // Tested on each call, since `LevelInfoIds` is public and may shrink after the index was set.
    if (_currentLevelIndex < 0 || _currentLevelIndex >= std::ssize(LevelInfoIds)) {
        Log::Error("The story has no level at index {}", _currentLevelIndex);
        return "";
    }
    return LevelInfoIds[static_cast<std::size_t>(_currentLevelIndex)];
}

void UserStoryModeModel::SetCurrentLevelInfoId(const std::string& id) {
    if (_currentLevelIndex < 0 || _currentLevelIndex >= std::ssize(LevelInfoIds)) {
        Log::Error("The story has no level at index {} to replace", _currentLevelIndex);
        return;
    }
    LevelInfoIds[static_cast<std::size_t>(_currentLevelIndex)] = id;
}

} // namespace plinkary
