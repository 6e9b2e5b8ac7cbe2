#pragma once

#include "engine/scene/Templates.h"
#include "ui/manager/UIRegistry.h"

#include <deque>
#include <memory>
#include <vector>

namespace plinkary {

class BaseSceneTransition;
class UITransition;

/// How a scene is entered and left, and the UIs that it starts with.
struct SceneData {
    std::string Name;
    std::shared_ptr<BaseSceneTransition> Enter;
    std::shared_ptr<BaseSceneTransition> Exit;
    std::vector<std::string> StartLayers;
};

/// Everything that the UI manager knows by name. `app/` fills it.
class UIData {
public:
    /// Registers the class `T` under `name`. By default its template is named like the class.
    template <class T>
    void Add(std::string name, UIStyle style, std::string_view templateName = TypeName<T>()) {
        const auto instantiate = [](Node& parent, std::string_view file) -> BaseUI& {
            return Instantiate<T>(parent, file);
        };
        const auto instantiateLater = [](Node& parent, std::string_view file, Callback<BaseUI&> ready) {
            return InstantiateLater<T>(parent, Callback<T&>(ready.GetOwner(), [ready](T& ui) { ready(ui); }), file);
        };
        uiRegistries.push_back({std::move(style), std::move(name), TypeName<T>(), std::string(templateName),
                                instantiate, instantiateLater});
    }

    /// By registry name or, failing that, by class name. Null when there is none.
    const UIRegistry* TryFindUIRegistry(std::string_view name) const;
    const UITransition* TryFindTransition(std::string_view name) const;

    /// These log an error and answer null when there is none.
    const UIRegistry* FindUIRegistry(std::string_view name) const;
    const LayerRegistry* FindLayerRegistry(std::string_view name) const;
    const SceneData* FindSceneData(std::string_view sceneName) const;

    std::shared_ptr<BaseSceneTransition> defaultSceneTransition;
    std::string defaultLayer;
    /// The UIs that stay when the scene changes.
    std::vector<std::string> listCommonUI;
    std::deque<UIRegistry> uiRegistries;
    std::vector<LayerRegistry> layerRegistries;
    std::vector<std::shared_ptr<UITransition>> uiTransitions;
    std::vector<SceneData> sceneDatas;
};

} // namespace plinkary
