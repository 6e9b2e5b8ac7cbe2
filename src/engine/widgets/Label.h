#pragma once

#include "engine/widgets/Widget.h"

namespace plinkary {

/// The text of a Label, or of any control that has one: a Pill, Badge, Button, Toggle or ListRow.
class Label : public Widget {
public:
    /// Replaces the text, and the key if there was one.
    void SetText(std::string_view text);
    /// Shows a localised text that follows changes of language.
    void SetKey(std::string_view key);
    std::string GetText() const;

    void SetColor(Color color);
    Color GetColor() const;

protected:
    void Awake() override;

private:
    const char* ColorProperty() const;
};

} // namespace plinkary
