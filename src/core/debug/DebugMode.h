#pragma once

#include "foundation/Signal.h"

#include <string_view>

/// The testers' switches. They live in the preferences, so they survive a restart and a logout resets them.
namespace plinkary::DebugMode {

inline constexpr std::string_view KeyDebugMode = "DebugModeEnable";
inline constexpr std::string_view KeyAutofillFirstLetter = "DebugAutoFillFirstLetterEnable";
inline constexpr std::string_view KeyBotMode = "BotModeEnable";
inline constexpr std::string_view KeyEnableTimeTrial = "EnableTimeTrial";
inline constexpr std::string_view KeyAlternativeBonusRoundWordListTool = "AlternativeBonusRoundWordListTool";
inline constexpr std::string_view KeyShowEnabledCategories = "ShowEnabledCategories";
inline constexpr std::string_view KeyShowDisabledCategories = "DisabledCategories";
inline constexpr std::string_view KeyPretendProductionMode = "gg_PretendProductionMode";

/// The main switch.
bool DebugEnable();
void SetDebugEnable(bool enable);
Signal<bool>& OnDebugModeChanged();

/// A letter round's answer field starts with the letter.
bool EnableAutofillFirstLetter();
void SetEnableAutofillFirstLetter(bool enable);
Signal<bool>& OnEnableAutofillFirstLetterChanged();

/// Random opponents are always bots.
bool BotEnable();
void SetBotEnable(bool enable);
Signal<bool>& OnBotModeChanged();

bool EnableTimeTrial();
void SetEnableTimeTrial(bool enable);

bool EnableAlternativeBonusRoundWordListTool();
void SetEnableAlternativeBonusRoundWordListTool(bool enable);

bool ShowEnabledCategories();
void SetShowEnabledCategories(bool show);

bool ShowDisabledCategories();
void SetShowDisabledCategories(bool show);

/// The console's setting that hides debug help as a production build would.
bool PretendProductionMode();

/// Whether this run offers the testers' console and the settings' debug cells: a development build always does, a
/// release build when launched for testers.
bool ToolsOffered();
void SetToolsOffered(bool offered);

} // namespace plinkary::DebugMode
