#pragma once

#include "ui/manager/UIData.h"

namespace plinkary {

/// The game's layers, transitions, screens and content scenes, as the UI manager knows them.
std::shared_ptr<UIData> MakeUIData();

// Each floor lists its screens in a file of its own, one line for each.
void AddCommonScreens(UIData& ui);
void AddRoundScreens(UIData& ui);
void AddMatchScreens(UIData& ui);
void AddRewardScreens(UIData& ui);
void AddBackendScreens(UIData& ui);
void AddMenuScreens(UIData& ui);
void AddMonetisationScreens(UIData& ui);
void AddSoloScreens(UIData& ui);
void AddProgressionScreens(UIData& ui);
void AddToolScreens(UIData& ui);
void AddEditorToolScreens(UIData& ui);

} // namespace plinkary
