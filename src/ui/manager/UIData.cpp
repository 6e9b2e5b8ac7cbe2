/*
 * Looks up UIs, transitions, layers and scenes by name. The searches share FindBy, a linear scan
 * that answers the first match or null. The Find methods also log an error on a miss, while the
 * TryFind ones stay silent.
 */
#include "ui/manager/UIData.h"

#include "ui/transitions/UITransition.h"

namespace plinkary {

namespace {

// The result points into the list. Growing a vector such as `layerRegistries` can invalidate it,
// but appending to the `uiRegistries` deque does not.
template <class List, class Key>
const typename List::value_type* FindBy(const List& list, std::string_view name, Key key) {
    const auto found = std::ranges::find(list, name, key);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const UIRegistry* UIData::TryFindUIRegistry(std::string_view name) const {
    const UIRegistry* const named = FindBy(uiRegistries, name, &UIRegistry::Name);
    // The class name gets its own second pass, so a registry name late in the list still wins over
    // an earlier entry's class name.
    return named ? named : FindBy(uiRegistries, name, &UIRegistry::className);
}

const UITransition* UIData::TryFindTransition(std::string_view name) const {
    const auto* const found = FindBy(uiTransitions, name, &UITransition::name);
    return found ? found->get() : nullptr;
}

const UIRegistry* UIData::FindUIRegistry(std::string_view name) const {
    const UIRegistry* const found = TryFindUIRegistry(name);
    if (!found) {
        Log::Error("Not found type : {0} ", name);
    }
    return found;
}

const LayerRegistry* UIData::FindLayerRegistry(std::string_view name) const {
    const LayerRegistry* const found = FindBy(layerRegistries, name, &LayerRegistry::name);
    if (!found) {
        Log::Error("Not found canvas : {0} ", name);
    }
    return found;
}

const SceneData* UIData::FindSceneData(std::string_view sceneName) const {
    const SceneData* const found = FindBy(sceneDatas, sceneName, &SceneData::Name);
    if (!found) {
        Log::Error("Not found Scene : {0} ", sceneName);
    }
    return found;
}

} // namespace plinkary
