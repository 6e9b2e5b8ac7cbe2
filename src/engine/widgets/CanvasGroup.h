#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// Fades any node, or switches off its input, together with everything inside it.
class CanvasGroup : public Component {
public:
    void SetAlpha(float alpha) { GetNode().SetAlpha(alpha); }
    float GetAlpha() const { return GetNode().Alpha(); }

    /// Off, the controls inside keep their look and swallow taps.
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    /// Off, taps and keys pass through to what lies beneath. Being transparent alone does not do that.
    void SetBlocksRaycasts(bool blocks);
    bool BlocksRaycasts() const { return _blocksRaycasts; }

private:
    bool _blocksRaycasts = true;
};

} // namespace plinkary
