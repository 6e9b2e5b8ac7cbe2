#pragma once

#include "engine/widgets/Control.h"

namespace plinkary {

/// A box to type in. `Viewport` tells how much of the screen the soft keyboard takes.
class TextField : public Control {
public:
    /// The player has changed the text.
    Signal<const std::string&> onValueChanged;
    /// The return key. The field keeps its text and the focus.
    Signal<const std::string&> onSubmit;
    /// The return key, or the loss of the focus.
    Signal<const std::string&> onEndEdit;

    std::string GetText() const;
    /// Puts the caret at the end and raises nothing.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string_view text);
    /// 0 for no limit.
    void SetCharacterLimit(int limit);

    /// Opens or closes the soft keyboard with it. A field that is hidden loses the focus.
    void SetFocus(bool focused);
    bool IsFocused() const;
    /// A field that is not interactable yet takes the focus and keeps what is typed, until it is interactable and
    /// focused. The return key still raises `onSubmit` meanwhile, so that what was typed ahead keeps its entries.
    void HoldKeys();

protected:
    void Awake() override;

private:
    void OnSubmitted();
    void OnFocusChanged();
};

} // namespace plinkary
