/*
 * Cycles through the game's languages with two arrows and slides the name of each pick into view.
 * An arrow tap goes through Choose, which shows the option, stores its language and then emits the
 * change; SetOptions and SetOption go to Show directly, without a slide or a signal. SlideText
 * keeps the newest text apart from what its two labels show, so quick taps settle on the last
 * pick.
 */
#include "menus/settings/OptionsCellView.h"

#include "content/localization/LocalizationSystem.h"

namespace plinkary {

void SlideText::Awake() {
    _currentText->SetActive(true);
    _newText->SetActive(false);
}

void SlideText::SetText(std::string_view text) {
    _latest = std::string(text);
    _currentText->SetText(text);
}

void SlideText::ChangeText(std::string text, Animation animation) {
    _latest = text;
    if (_animating) {
        // A running slide is left alone; its end shows _latest, so of several quick taps only the
        // last is seen.
        return;
    }
    if (_currentText->GetText().empty()) {
        _currentText->SetText(text);
        return;
    }
    _animating = true;
    const Vector2 start = _currentText->GetNode().LocalPosition();
    // For Right, with distance 500 and the label at x 0, the new text starts at -500 and both move
    // 500 to the right, the old one ending at 500.
    const float shift = animation == Animation::Right ? distance : -distance;
    _newText->SetText(text);
    _newText->SetActive(true);
    _newText->GetNode().SetLocalPosition({start.x - shift, start.y});
    _slide = Sequence(this)
                 .Append(Tween::Move(this, _currentText, {start.x + shift, start.y}, 0.5s))
                 .Join(Tween::Move(this, _newText, start, 0.5s))
                 .OnComplete([this, start] {
                     _currentText->SetText(_latest);
                     _currentText->GetNode().SetLocalPosition(start);
                     _newText->SetActive(false);
                     // Cleared before the signal, so that a listener can start the next slide at
                     // once.
                     _animating = false;
                     SlideTextConplete.Emit(_latest);
                 });
}

std::vector<OptionsCellView::Option> OptionsCellView::SupportedLanguages() {
    std::vector<Option> options;
    for (const SystemLanguage language : LocalizationSystem::GetSupportLanguages()) {
        options.push_back(
            {language == SystemLanguage::Portuguese ? "Latin American" : std::string(LanguageName(language)),
             language});
    }
    return options;
}

void OptionsCellView::Awake() {
    _left->onClick.Connect(this, &OptionsCellView::OnTapLeft);
    _right->onClick.Connect(this, &OptionsCellView::OnTapRight);
}

void OptionsCellView::Start() {
    SetOptions(SupportedLanguages());
    if (_localization) {
        SetOption(_localization->currentLanguage);
    }
}

void OptionsCellView::SetOptions(std::vector<Option> options) {
    _options = std::move(options);
    if (!_options.empty()) {
        // Keeps the current index where it still fits: index 5 with three new options becomes 2.
        Show(std::clamp(_current, 0, static_cast<int>(_options.size()) - 1), std::nullopt);
    }
}

void OptionsCellView::SetOption(SystemLanguage language) {
    const auto found = std::ranges::find(_options, language, &Option::langCode);
    if (found != _options.end()) {
        Show(static_cast<int>(found - _options.begin()), std::nullopt);
    }
}

const OptionsCellView::Option* OptionsCellView::Current() const {
    return _options.empty() ? nullptr : &_options[static_cast<std::size_t>(_current)];
}

void OptionsCellView::Show(int index, std::optional<SlideText::Animation> animation) {
    _current = index;
    const std::string& display = _options[static_cast<std::size_t>(index)].display;
    if (animation) {
        _text->ChangeText(display, *animation);
    } else {
        _text->SetText(display);
    }
}

void OptionsCellView::OnTapLeft() {
    if (!_options.empty()) {
        Choose((_current + 1) % static_cast<int>(_options.size()), SlideText::Animation::Right);
    }
}

void OptionsCellView::OnTapRight() {
    if (!_options.empty()) {
        const int count = static_cast<int>(_options.size());
        // Adding count keeps the left side of the remainder from going negative: from index 0 of
        // 3, (0 + 3 - 1) % 3 gives 2, the last option.
        Choose((_current + count - 1) % count, SlideText::Animation::Left);
    }
}

void OptionsCellView::Choose(int index, SlideText::Animation animation) {
    Show(index, animation);
    const Option& option = _options[static_cast<std::size_t>(index)];
    if (_localization) {
        _localization->currentLanguage = option.langCode;
        _localization->SaveCurrentLanguage();
    }
    // Emitted last, so that listeners already find the new language in force.
    OnChangeValue.Emit(option);
}

} // namespace plinkary
