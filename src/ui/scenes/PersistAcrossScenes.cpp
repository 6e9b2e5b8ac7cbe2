/*
 * On Awake, destroys its own node if an active component of the same group exists; otherwise it
 * keeps the target, or its own node when there is no target.
 */
#include "ui/scenes/PersistAcrossScenes.h"

namespace plinkary {

void PersistAcrossScenes::Awake() {
    const auto isRival = [this](const PersistAcrossScenes* other) {
        return other->IsActiveAndEnabled() && other->_group == _group;
    };
    if (std::ranges::any_of(FindObjectsOfType<PersistAcrossScenes>(), isRival)) {
        SetActive(false);
        GetNode().Destroy();
    } else {
        (_target ? *_target : GetNode()).DontDestroyOnLoad();
    }
}

} // namespace plinkary
