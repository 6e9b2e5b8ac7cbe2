/*
 * Copies tunable numbers between three places: the stored preferences, the in-memory `debugData`
 * and the live game modes of the match manager. `debugData` is filled either from disk or from the
 * current modes, and `Apply` then writes it into the modes. At start-up the switch is checked
 * first, then the disk is read, and only then are the modes changed. With `debugData` unset,
 * saving and applying both do nothing.
 */
#include "tools/console/gamemodes/GameModeValueDebugger.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "foundation/Log.h"
#include "foundation/json/Serializer.h"
#include "matches/manager/MatchManager.h"

namespace plinkary {
namespace {

// Finds a mode by its dynamic type, so a mode derived from `Mode` matches too. Only the first
// match counts: with two scoring modes in the list, the second is neither read nor changed. Gives
// null when there is none, which each caller tests.
template <class Mode>
Mode* FirstOf(const std::vector<GameModePtr>& modes) {
    for (const GameModePtr& mode : modes) {
        if (auto* const found = dynamic_cast<Mode*>(mode.get())) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameModeValueDebugger& GameModeValueDebugger::Get() {
    return ProcessWide<GameModeValueDebugger>();
}

bool GameModeValueDebugger::enabled() const {
    // An absent key reads as 0, so the values stay off until someone switches them on.
    return Preferences::Get().GetInt(KEY_DEBUGGER_ENABLE, 0) == 1;
}

void GameModeValueDebugger::setEnabled(bool enabled) {
    Preferences::Get().SetInt(KEY_DEBUGGER_ENABLE, enabled ? 1 : 0);
    // Writes the switch out at once, apart from the values, which have their own `Save`.
    Preferences::Get().Save();
}

bool GameModeValueDebugger::LoadFromDisk() {
    const std::string text = Preferences::Get().GetString(KEY_DEBUGGER_DATA);
    if (text.empty()) {
        return false;
    }
    try {
        // The member is assigned only after the text has been read in full, so an exception leaves
        // the earlier `debugData` as it was.
        debugData = std::make_shared<GameModeValueDebugData>(Deserialize<GameModeValueDebugData>(text));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The game-mode values cannot be read, so the configured ones stay: {}", error.what());
        return false;
    }
}

void GameModeValueDebugger::Save() const {
    if (debugData) {
        Preferences::Get().SetString(KEY_DEBUGGER_DATA, Serialize(*debugData));
        Preferences::Get().Save();
    }
}

// Builds a fresh record from the live modes. A section whose mode is not in the list keeps the
// record's defaults; without a scoring mode, for example, the round time stays 45.
void GameModeValueDebugger::CreateNewDebugData(const MatchManager& matchManager) {
    auto data = std::make_shared<GameModeValueDebugData>();
    const auto& modes = matchManager.gameModeMasterData.gameModes;
    if (const auto* scoring = FirstOf<ScoringMode>(modes)) {
        data->general.scores = scoring->scores;
        data->general.timeInRound = scoring->timeInARound;
    }
    if (const auto* quickDraw = FirstOf<QuickDrawBonusMode>(modes)) {
        data->quickDraw.bonusPoints = quickDraw->bonusPoints;
        data->quickDraw.bonusDuration = quickDraw->bonusDuration;
    }
    if (const auto* precision = FirstOf<PrecisionBonusMode>(modes)) {
        data->precision.scoreRanges = precision->scoreRanges;
    }
    if (const auto* combo = FirstOf<ComboBonusMode>(modes)) {
        data->comboBonus.pointForInitial = combo->pointForInitial;
        data->comboBonus.pointForSubsequent = combo->pointForSubsequent;
    }
    // Replaces the pointer rather than the contents, so a holder of the earlier record keeps the
    // old values.
    debugData = std::move(data);
}

// Overwrites the mode objects in place and keeps no copy of their former numbers. The list itself
// is const, but its pointers lead to modes that can be changed.
void GameModeValueDebugger::Apply(MatchManager& matchManager) const {
    if (!debugData) {
        return;
    }
    const auto& modes = matchManager.gameModeMasterData.gameModes;
    if (auto* scoring = FirstOf<ScoringMode>(modes)) {
        scoring->scores = debugData->general.scores;
        scoring->timeInARound = debugData->general.timeInRound;
    }
    if (auto* letter = FirstOf<LetterRoundBonusMode>(modes)) {
        letter->letterRoundIndex = debugData->bonusLetterRound.roundIndex;
        // The mode holds a plain string, so a letter that was not chosen becomes an empty one.
        letter->letter = debugData->bonusLetterRound.chosenLetter.value_or("");
    }
    if (auto* quickDraw = FirstOf<QuickDrawBonusMode>(modes)) {
        quickDraw->bonusPoints = debugData->quickDraw.bonusPoints;
        quickDraw->bonusDuration = debugData->quickDraw.bonusDuration;
    }
    if (auto* precision = FirstOf<PrecisionBonusMode>(modes)) {
        precision->scoreRanges = debugData->precision.scoreRanges;
    }
    if (auto* combo = FirstOf<ComboBonusMode>(modes)) {
        combo->pointForInitial = debugData->comboBonus.pointForInitial;
        combo->pointForSubsequent = debugData->comboBonus.pointForSubsequent;
    }
}

void GameModeValueDebugger::ApplyAtStartUp(MatchManager& matchManager) {
    // The order matters: while switched off, the disk is not read and `debugData` is left alone. A
    // failed read also stops here, so the configured numbers remain.
    if (enabled() && LoadFromDisk()) {
        Apply(matchManager);
    }
}

} // namespace plinkary
