#pragma once

#include "engine/widgets/Control.h"

namespace plinkary {

/// Anything tappable: a Button, IconButton, ListRow or bare TapArea.
class Button : public Control {
public:
    Signal<> onClick;
    Signal<> onPointerDown;
    /// The finger has lifted, slid away or begun to scroll.
    Signal<> onPointerUp;
    /// After the template's `holdSeconds`. With a listener here, the lift that ends a hold is no click.
    Signal<> onHold;

    /// What a tap does: raises `onClick` when the button is active and interactable.
    virtual void Press();
    bool IsDown() const;

    // These need a control that has the part in question.
    void SetText(std::string_view text);
    void SetKey(std::string_view key);
    void SetPrice(std::string_view price);
    /// "primary", "secondary", "gold", "success", "danger", "sky", "soft" or "quiet".
    void SetStyle(std::string_view style);

protected:
    void Awake() override;

private:
    void OnDownChanged();
    void OnHeld();
    void OnTapped();

    bool _held = false;
};

} // namespace plinkary
