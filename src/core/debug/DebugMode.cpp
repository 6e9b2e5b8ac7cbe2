/*
 * Keeps each tester switch as 1 or 0 in the preferences and tells listeners when one of the
 * watched switches really changes. Getters read the preferences anew at each call, so no copy can
 * go stale. The signals and the flag for offering the tools live in one process-wide object
 * instead and are not stored.
 */
#include "core/debug/DebugMode.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace plinkary::DebugMode {
namespace {

struct ChangeEvents {
    bool toolsOffered = false;
    Signal<bool> debugMode;
    Signal<bool> autofillFirstLetter;
    Signal<bool> botMode;
};

bool IsOn(std::string_view key, bool onByDefault = false) {
    // A key that was never stored takes the default; a stored value other than 1 reads as off.
    return Preferences::Get().GetInt(key, onByDefault ? 1 : 0) == 1;
}

void Store(std::string_view key, bool on) {
    Preferences::Get().SetInt(key, on ? 1 : 0);
}

// Stored before the signal goes out, because listeners such as ActiveByDebugMode read the switch
// again instead of using the value they are sent. Setting a switch to the value it already has
// neither writes nor signals. The default signal has no listeners.
void Change(std::string_view key, bool from, bool to, const Signal<bool>& changed = {}) {
    if (from != to) {
        Store(key, to);
        changed.Emit(to);
    }
}

} // namespace

bool DebugEnable() {
    return IsOn(KeyDebugMode);
}

void SetDebugEnable(bool enable) {
    Change(KeyDebugMode, DebugEnable(), enable, OnDebugModeChanged());
}

Signal<bool>& OnDebugModeChanged() {
    return ProcessWide<ChangeEvents>().debugMode;
}

bool EnableAutofillFirstLetter() {
    return IsOn(KeyAutofillFirstLetter, true);
}

void SetEnableAutofillFirstLetter(bool enable) {
    Change(KeyAutofillFirstLetter, EnableAutofillFirstLetter(), enable, OnEnableAutofillFirstLetterChanged());
}

Signal<bool>& OnEnableAutofillFirstLetterChanged() {
    return ProcessWide<ChangeEvents>().autofillFirstLetter;
}

bool BotEnable() {
    return IsOn(KeyBotMode);
}

void SetBotEnable(bool enable) {
    Change(KeyBotMode, BotEnable(), enable, OnBotModeChanged());
}

Signal<bool>& OnBotModeChanged() {
    return ProcessWide<ChangeEvents>().botMode;
}

bool EnableTimeTrial() {
    return IsOn(KeyEnableTimeTrial, true);
}

void SetEnableTimeTrial(bool enable) {
    // With nothing stored the switch reads as on: setting true writes nothing, while setting false
    // stores 0.
    Change(KeyEnableTimeTrial, EnableTimeTrial(), enable);
}

bool EnableAlternativeBonusRoundWordListTool() {
    return IsOn(KeyAlternativeBonusRoundWordListTool);
}

void SetEnableAlternativeBonusRoundWordListTool(bool enable) {
    Store(KeyAlternativeBonusRoundWordListTool, enable);
}

bool ShowEnabledCategories() {
    return IsOn(KeyShowEnabledCategories, true);
}

void SetShowEnabledCategories(bool show) {
    Store(KeyShowEnabledCategories, show);
}

bool ShowDisabledCategories() {
    return IsOn(KeyShowDisabledCategories);
}

void SetShowDisabledCategories(bool show) {
    Store(KeyShowDisabledCategories, show);
}

bool PretendProductionMode() {
    return IsOn(KeyPretendProductionMode);
}

bool ToolsOffered() {
#ifndef NDEBUG
    return true;
#else
    // Stays false in a release build until SetToolsOffered is called; a development build ignores
    // the flag.
    return ProcessWide<ChangeEvents>().toolsOffered;
#endif
}

void SetToolsOffered(bool offered) {
    ProcessWide<ChangeEvents>().toolsOffered = offered;
}

} // namespace plinkary::DebugMode
