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

void GameOverTitleController::Setup(std::string_view word) {
    GetNode().DestroyChildren();
    _letters.clear();
    const std::u32string characters = ToUtf32(ToUpper(word));
    GetNode().Set("letterCount", characters.size());
    for (const char32_t character : characters) {
        TitleLetter& letter = Instantiate<TitleLetter>(GetNode());
        letter.Setup(ToUtf8(character), static_cast<int>(_letters.size()));
        _letters.emplace_back(&letter);
    }
}

Routine GameOverTitleController::PlayAppearAnim() {
    co_await WaitForSeconds(letterInterval);
    co_await PlayInTurn("appear");
    co_await WaitForSeconds(0.3s - letterInterval);
    PlayAll("pre_idle");
}

void GameOverTitleController::PlayLetterAppearAnim() {
    for (std::size_t index = 0; index < _letters.size(); ++index) {
        _letters[index]->Play(index < _letters.size() / 2 ? "move-from-left" : "move-from-right");
    }
}

Routine GameOverTitleController::PlayShortBlinkLetterAnim() {
    return PlayInTurn("short-blink");
}

void GameOverTitleController::PlayAll(std::string_view trigger) {
    for (const Handle<TitleLetter>& letter : _letters) {
        letter->Play(trigger);
    }
}

Routine GameOverTitleController::PlayInTurn(std::string trigger) {
    // By index: a new setup may replace the letters meanwhile.
    for (std::size_t index = 0; index < _letters.size(); ++index) {
        _letters[index]->Play(trigger);
        co_await WaitForSeconds(letterInterval);
    }
}

} // namespace plinkary
