#pragma once

#include "engine/device/SystemLanguage.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace plinkary {

class LocalizationSystem;

/// A label whose new text slides in while the old one slides out.
class SlideText final : public Component {
public:
    enum class Animation { Left, Right };

    void SetText(std::string_view text);
    /// A change asked for during a slide is shown when that slide ends.
    void ChangeText(std::string text, Animation animation);
    bool Animating() const { return _animating; }
    std::string Shown() const { return _currentText->GetText(); }

    Signal<const std::string&> SlideTextConplete;
    float distance = 500;

private:
    void Awake() override;

    Child<Label> _currentText{this, "currentText"};
    Child<Label> _newText{this, "newText"};
    bool _animating = false;
    std::string _latest;
    Tween _slide;
};

/// The language line: two arrows cycle through the languages, and each pick is applied and stored at once.
class OptionsCellView final : public Component {
public:
    struct Option {
        std::string display;
        SystemLanguage langCode = SystemLanguage::English;
    };

    void SetOptions(std::vector<Option> options);
    void SetOption(SystemLanguage language);
    void OnTapLeft();
    void OnTapRight();
    const Option* Current() const;

    Signal<const Option&> OnChangeValue;

    /// The languages of the game, by the names that the player knows them by.
    static std::vector<Option> SupportedLanguages();

private:
    void Awake() override;
    void Start() override;
    void Show(int index, std::optional<SlideText::Animation> animation);
    void Choose(int index, SlideText::Animation animation);

    Inject<LocalizationSystem> _localization{this};
    Child<SlideText> _text{this, "slideText"};
    Child<Button> _left{this, "languageLeft"};
    Child<Button> _right{this, "languageRight"};
    std::vector<Option> _options;
    int _current = 0;
};

} // namespace plinkary
