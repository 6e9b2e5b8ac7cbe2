/*
 * Runs the dialog in which a tester edits scoring, round time and bonus values of the game modes.
 * The values live in the GameModeValueDebugger singleton: OnShow makes sure they exist, ShowValues
 * copies them into the text fields, and SaveValues reads the fields back, applies them to the
 * match manager and stores them. An enabled flag in the same singleton decides whether saving is
 * possible. Messages to the tester go through one short coroutine that replaces any message still
 * on screen.
 */
#include "tools/console/gamemodes/ChangeValueDebugDialog.h"

#include "core/config/PVGameDatabase.h"
#include "core/localization/ITextSource.h"
#include "foundation/text/Strings.h"
#include "matches/manager/MatchManager.h"
#include "round/categories/CategoryDB.h"
#include "tools/console/gamemodes/GameModeValueDebugger.h"

#include <charconv>

namespace plinkary {
namespace {

// Accepts the text only if the whole of it is one number that fits T. "12" gives 12, while "12a"
// stops early, "99999999999" overflows an int and blank text has no digits, so all three give
// nullopt. from_chars ignores the locale, so a decimal fraction needs a point, and it does not
// take a leading plus sign.
template <class T>
std::optional<T> Number(const TextField& field) {
    const std::string text = Trim(field.GetText());
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A missing entry becomes an empty field, not a zero. SaveValues refuses an empty field, so the
// tester has to fill it in before saving.
template <class List, class Read>
std::string Entry(const List& list, std::size_t index, Read read) {
    return index < list.size() ? fmt::format("{}", read(list[index])) : std::string();
}

/// Sets the score of a rarity, adding its row when there is none; other rows stay as they are.
void SetScore(std::vector<ScoringMode::ScoreModel>& scores, int rarity, int score) {
    for (ScoringMode::ScoreModel& model : scores) {
        if (model.rarity == rarity) {
            model.score = score;
            return;
        }
    }
    scores.push_back({rarity, score});
}

// A rarity without a row reads as 0, so its field still holds a valid number; saving then adds the
// row through SetScore.
int ScoreOf(const std::vector<ScoringMode::ScoreModel>& scores, int rarity) {
    for (const ScoringMode::ScoreModel& model : scores) {
        if (model.rarity == rarity) {
            return model.score;
        }
    }
    return 0;
}

} // namespace

void ChangeValueDebugDialog::Awake() {
    _close->onClick.Connect(this, [this] { Hide(); });
    // The tick's new value is ignored: ToggleEnabled flips the debugger's own flag and then
    // redraws the tick from it.
    _enabledTick->onValueChanged.Connect(this, [this](bool) { ToggleEnabled(); });
    _save->onClick.Connect(this, &ChangeValueDebugDialog::SaveValues);
    _letterChosen->onEndEdit.Connect(this, &ChangeValueDebugDialog::OnLetterEdited);
}

void ChangeValueDebugDialog::OnShow(const Param&) {
    GameModeValueDebugger& debugger = GameModeValueDebugger::Get();
    // Values already in memory win, then those on disk, and only then a new set made from the
    // match manager. ShowValues dereferences debugData, so this has to come first.
    if (!debugger.debugData && !debugger.LoadFromDisk()) {
        debugger.CreateNewDebugData(*_matchManager);
    }
    // OnHide stops the message coroutine, possibly before it has hidden its panel, so the panel is
    // closed here on the next opening.
    _information->SetActive(false);
    ShowEnabled();
    ShowValues();
}

void ChangeValueDebugDialog::OnHide(const Param&) {
    _informationDisplay.Stop();
}

void ChangeValueDebugDialog::ShowEnabled() {
    const bool enabled = GameModeValueDebugger::Get().enabled();
    // A setter that notifies could call ToggleEnabled again from within itself and flip the flag
    // back.
    _enabledTick->SetIsOnWithoutNotify(enabled);
    _disabledMask->SetActive(!enabled);
    _save->SetInteractable(enabled);
}

void ChangeValueDebugDialog::ShowValues() {
    const GameModeValueDebugData& data = *GameModeValueDebugger::Get().debugData;
    const auto& scores = data.general.scores;
    _unCommonPointValue->SetText(fmt::format("{}", ScoreOf(scores, 0)));
    _commonPointValue->SetText(fmt::format("{}", ScoreOf(scores, 1)));
    _rarePointValue->SetText(fmt::format("{}", ScoreOf(scores, 2)));
    _timeInARound->SetText(fmt::format("{}", data.general.timeInRound));
    _letterChosen->SetText(data.bonusLetterRound.chosenLetter.value_or(""));
    // Rounds are shown from 1 and stored from 0. The stored -1, which means no letter round,
    // therefore appears as 0.
    _letterRoundIndex->SetText(fmt::format("{}", data.bonusLetterRound.roundIndex + 1));
    const auto point = [](int value) { return value; };
    _firstBonus->SetText(Entry(data.quickDraw.bonusPoints, 0, point));
    _secondBonus->SetText(Entry(data.quickDraw.bonusPoints, 1, point));
    _thirdBonus->SetText(Entry(data.quickDraw.bonusPoints, 2, point));
    _additionalBonuses->SetText(Entry(data.quickDraw.bonusPoints, 3, point));
    _quickDrawBonusTime->SetText(fmt::format("{}", data.quickDraw.bonusDuration));
    const auto score = [](const PrecisionBonusMode::PrecisionRange& range) { return range.score; };
    _firstThreshold->SetText(Entry(data.precision.scoreRanges, 0, score));
    _secondThreshold->SetText(Entry(data.precision.scoreRanges, 1, score));
    _thirdThreshold->SetText(Entry(data.precision.scoreRanges, 2, score));
    _fourthThreshold->SetText(Entry(data.precision.scoreRanges, 3, score));
    _pointForInitial->SetText(fmt::format("{}", data.comboBonus.pointForInitial));
    _pointForSubsequent->SetText(fmt::format("{}", data.comboBonus.pointForSubsequent));
}

void ChangeValueDebugDialog::ToggleEnabled() {
    GameModeValueDebugger& debugger = GameModeValueDebugger::Get();
    debugger.setEnabled(!debugger.enabled());
    ShowEnabled();
}

// Only an enabled category that has a letter counts, and the letter must match exactly as typed.
bool ChangeValueDebugDialog::HasLetterCategory(const std::string& letter) const {
    for (const auto& category : _database->Get<CategoryDB>()->categories) {
        if (category && category->enable && category->hasLetter() && category->letter == letter) {
            return true;
        }
    }
    return false;
}

void ChangeValueDebugDialog::OnLetterEdited(const std::string& text) {
    // An empty letter is allowed: it means that no letter round is wanted.
    if (!text.empty() && !HasLetterCategory(text)) {
        ShowInformation(fmt::format(MissingLetterText, text));
        _letterChosen->SetText("");
        _letterRoundIndex->SetText("");
    }
}

void ChangeValueDebugDialog::SaveValues() {
    GameModeValueDebugger& debugger = GameModeValueDebugger::Get();
    if (!debugger.enabled()) {
        return;
    }
    // Checked again here and not only in OnLetterEdited, so that no unknown letter gets as far as
    // the saved data.
    const std::string letter = _letterChosen->GetText();
    if (!letter.empty() && !HasLetterCategory(letter)) {
        ShowInformation(fmt::format(MissingLetterText, letter));
        _letterChosen->SetText("");
        _letterRoundIndex->SetText("1");
        return;
    }
    // Every field is read before anything changes, so a refused one leaves the values whole.
    const std::optional<int> ints[] = {
        Number<int>(*_unCommonPointValue), Number<int>(*_commonPointValue),  Number<int>(*_rarePointValue),
        Number<int>(*_timeInARound),       Number<int>(*_firstBonus),        Number<int>(*_secondBonus),
        Number<int>(*_thirdBonus),         Number<int>(*_additionalBonuses), Number<int>(*_firstThreshold),
        Number<int>(*_secondThreshold),    Number<int>(*_thirdThreshold),    Number<int>(*_fourthThreshold),
        Number<int>(*_pointForInitial),    Number<int>(*_pointForSubsequent)};
    const std::optional<float> duration = Number<float>(*_quickDrawBonusTime);
    // Without a letter the round field does not matter, so a placeholder 0 keeps a blank one from
    // blocking the save. The placeholder is never stored; the index becomes -1 instead.
    const std::optional<int> roundNumber = letter.empty() ? std::optional<int>(0) : Number<int>(*_letterRoundIndex);
    const bool allRead = std::ranges::all_of(ints, [](const auto& value) { return value.has_value(); });
    if (!allRead || !duration || !roundNumber) {
        ShowInformation(_texts->GetText("GameModeValues.needs_numbers"));
        return;
    }
    // The positions used from here on follow the order of the ints array: 0 to 2 scores, 3 round
    // time, 4 to 7 quick draw bonuses, 8 to 11 precision scores, 12 and 13 combo points. A field
    // inserted into that array shifts every later index.
    GameModeValueDebugData data = *debugger.debugData;
    SetScore(data.general.scores, 0, *ints[0]);
    SetScore(data.general.scores, 1, *ints[1]);
    SetScore(data.general.scores, 2, *ints[2]);
    data.general.timeInRound = *ints[3];
    data.bonusLetterRound.roundIndex = letter.empty() ? -1 : *roundNumber - 1;
    data.bonusLetterRound.chosenLetter = letter;
    data.quickDraw.bonusPoints = {*ints[4], *ints[5], *ints[6], *ints[7]};
    data.quickDraw.bonusDuration = *duration;
    // Only the scores of existing ranges are replaced, because a score alone cannot make up a new
    // range. With three ranges, the fourth field is reported as range 4 and dropped.
    for (std::size_t i = 0; i < 4; ++i) {
        if (i < data.precision.scoreRanges.size()) {
            data.precision.scoreRanges[i].score = *ints[8 + i];
        } else {
            Log::Warning("The precision bonus has no range {}, so its score is not kept", i + 1);
        }
    }
    data.comboBonus.pointForInitial = *ints[12];
    data.comboBonus.pointForSubsequent = *ints[13];
    *debugger.debugData = std::move(data);
    // Both calls come after the edited copy has been moved back, so the running match manager and
    // the stored data get the same new values.
    debugger.Apply(*_matchManager);
    debugger.Save();
    ShowInformation(SavedText);
}

void ChangeValueDebugDialog::ShowInformation(std::string text) {
    // Without this stop, an older message's timer would close the newer one early: with messages
    // at 0 s and 0.6 s, the second would vanish after 0.4 s.
    _informationDisplay.Stop();
    _informationDisplay = StartCoroutine(DisplayInformation(std::move(text)));
}

// The text is taken by value so that the coroutine frame owns it and does not depend on the
// caller's string.
Routine ChangeValueDebugDialog::DisplayInformation(std::string text) {
    _informationText->SetText(text);
    _information->SetActive(true);
    co_await WaitForSeconds(1s);
    _information->SetActive(false);
}

} // namespace plinkary
