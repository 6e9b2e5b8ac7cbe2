/*
 * Brings the player's story record into line with the config table at start-up. Empty lists are
 * filled first and the table is compared second, so a freshly filled list already matches and
 * raises no change. The comparison uses clones of the last table seen, because rerolls swap ids in
 * the player's own lists and make them differ from the table legitimately.
 */
#include "progression/story/StoryModeDataChecker.h"

#include "core/config/PVGameDatabase.h"
#include "core/saves/GameData.h"
#include "progression/story/StoryModeConfig.h"
#include "progression/story/UserStoryModeModel.h"

namespace plinkary {

void StoryModeDataChecker::Initialize() {
    UpdateUserStoryModeModel();
    _gameData->GetProfileData<UserStoryModeModel>()->Save();
}

void StoryModeDataChecker::UpdateUserStoryModeModel() {
    CheckInitialDataForUserModel();
    SaveNewConfigToCurrent();
}

void StoryModeDataChecker::CheckInitialDataForUserModel() {
    const auto config = _database->Get<StoryModeConfig>();
    const auto model = _gameData->GetProfileData<UserStoryModeModel>();
    bool filled = false;
    if (model->LevelInfoIds.empty()) {
        model->LevelInfoIds = config->LevelInfoIds;
        model->CurrentConfigLevelInfoIdsClone = config->LevelInfoIds;
        filled = true;
    }
    if (model->RerollInfoIds.empty()) {
        model->RerollInfoIds = config->RerollInfoIds;
        model->CurrentConfigRerollInfoIdsClone = config->RerollInfoIds;
        filled = true;
    }
    // A newly filled list makes the player roll before the first topic is shown.
    if (filled) {
        model->ShouldRollForNewTopic = true;
    }
}

void StoryModeDataChecker::SaveNewConfigToCurrent() {
    const auto config = _database->Get<StoryModeConfig>();
    const auto model = _gameData->GetProfileData<UserStoryModeModel>();
    if (!IsValueOfListEqual(config->LevelInfoIds, model->CurrentConfigLevelInfoIdsClone)) {
        // The clone is updated at once, so the same change is noticed a single time. The player's
        // own lists stay as they are until StoryModeSystem applies the flag on a reroll or an
        // advance.
        model->CurrentConfigLevelInfoIdsClone = config->LevelInfoIds;
        model->ShouldApplyNewConfigLater = true;
    }
    if (!IsValueOfListEqual(config->RerollInfoIds, model->CurrentConfigRerollInfoIdsClone)) {
        model->CurrentConfigRerollInfoIdsClone = config->RerollInfoIds;
        model->ShouldApplyNewConfigLater = true;
    }
    // A finished player whose ladder grew goes on at the first new level.
    if (model->ShouldApplyNewConfigLater && model->CurrentLevelIndex() >= std::ssize(model->LevelInfoIds)) {
        // With 50 levels finished the index is 50, which in a ladder of 60 is the first added
        // level.
        model->LevelInfoIds = config->LevelInfoIds;
        model->RerollInfoIds = config->RerollInfoIds;
        model->ShouldApplyNewConfigLater = false;
        model->Save();
    }
}

} // namespace plinkary
