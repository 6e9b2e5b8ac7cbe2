/*
 * Builds a word as one animated tile per character and plays triggers on the tiles, together or
 * one after another. Tiles are made over several frames, and each animation goes through Letters,
 * which finishes any that are pending, so it can be started right after Setup.
 */
#include "matches/gameover/GameOverTitleController.h"

#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"

namespace plinkary {

namespace {

constexpr Seconds letterInterval = 0.05s;

} // namespace

void TitleLetter::Setup(const std::string& letter, int index) {
    _letter->SetText(letter);
    GetNode().Set("index", index);
}

// The letters show only once the title plays, so they need not hold up the screen's first frame.
void GameOverTitleController::Setup(std::string_view word) {
    // Pending tiles of the old word must be stopped before the children go, or they would join the
    // new word.
    _letters.Cancel();
    GetNode().DestroyChildren();
    // Split by code point, so an accented letter stored in several bytes still gets a single tile.
    const std::u32string characters = ToUtf32(ToUpper(word));
    GetNode().Set("letterCount", characters.size());
    _letters.Start(GetNode(), static_cast<int>(characters.size()), [characters](TitleLetter& letter, int index) {
        letter.Setup(ToUtf8(characters[static_cast<std::size_t>(index)]), index);
    });
}

Routine GameOverTitleController::PlayAppearAnim() {
    co_await WaitForSeconds(letterInterval);
    co_await PlayInTurn("appear");
    // PlayInTurn has already waited one interval after the last letter, so the idle starts 0.3
    // seconds after that letter began.
    co_await WaitForSeconds(0.3s - letterInterval);
    PlayAll("pre_idle");
}

void GameOverTitleController::PlayLetterAppearAnim() {
    const auto& letters = Letters();
    for (std::size_t index = 0; index < letters.size(); ++index) {
        if (letters[index]) {
            // With seven letters the first three come from the left and the other four from the
            // right.
            letters[index]->Play(index < letters.size() / 2 ? "move-from-left" : "move-from-right");
        }
    }
}

Routine GameOverTitleController::PlayShortBlinkLetterAnim() {
    return PlayInTurn("short-blink");
}

const std::vector<Handle<TitleLetter>>& GameOverTitleController::Letters() {
    _letters.Complete();
    return _letters.Copies();
}

void GameOverTitleController::PlayAll(std::string_view trigger) {
    for (const Handle<TitleLetter>& letter : Letters()) {
        if (letter) {
            letter->Play(trigger);
        }
    }
}

// Takes the trigger by value, because the coroutine outlives the call that started it.
Routine GameOverTitleController::PlayInTurn(std::string trigger) {
    // By index: a new setup may replace the letters meanwhile.
    for (std::size_t index = 0; index < Letters().size(); ++index) {
        if (const Handle<TitleLetter> letter = Letters()[index]) {
            letter->Play(trigger);
        }
        co_await WaitForSeconds(letterInterval);
    }
}

} // namespace plinkary
