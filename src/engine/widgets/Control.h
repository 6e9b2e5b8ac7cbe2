#pragma once

#include "engine/widgets/Widget.h"

namespace plinkary {

/// A widget that takes input and can be switched off.
class Control : public Widget {
public:
    /// Switched off, it looks dull and swallows taps.
    void SetInteractable(bool interactable);
    /// Also false inside a canvas group that is switched off.
    bool IsInteractable() const;
};

} // namespace plinkary
