#pragma once

#include "engine/widgets/Widget.h"

namespace plinkary {

/// A Picture, or any coloured surface (a Rectangle, Panel, IconTile, Pill, Button) for the sake of its colour.
class Image : public Widget {
public:
    /// An id that `Pictures` knows. An empty one shows nothing.
    void SetSource(std::string_view id);
    std::string GetSource() const;

    /// A picture's tint or a surface's fill.
    void SetColor(Color color);
    Color GetColor() const;

    /// The share of a Picture that is drawn, from 0 to 1.
    void SetFillAmount(float amount);
    float GetFillAmount() const;
    void SetGrey(bool grey);

protected:
    void Awake() override;

private:
    const char* SourceProperty() const;
};

} // namespace plinkary
