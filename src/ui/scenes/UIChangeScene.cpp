/*
 * Ties the UI to scene changes through two signals of the UI manager. When a scene starts to
 * unload, UIs that fail the manager's check are force-hidden; when one has loaded, the start
 * layers listed under its name are shown.
 */
#include "ui/scenes/UIChangeScene.h"

#include "ui/manager/UIData.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void UIChangeScene::Awake() {
    _uiManager->OnStartUnLoadScene.Connect(this, &UIChangeScene::RemoveSceneUIs);
    _uiManager->OnFinishLoadScene.Connect(this, &UIChangeScene::ShowStartUIs);
}

void UIChangeScene::RemoveSceneUIs() {
    const auto builders = _uiManager->uiItems | std::views::keys;
    // The keys are copied first, so the loop stays valid if ForceHide changes uiItems.
    for (const UIBuilderPtr& builder : std::vector<UIBuilderPtr>(builders.begin(), builders.end())) {
        if (!_uiManager->ValidateChangeScene(builder->Name)) {
            _uiManager->ForceHide(builder);
        }
    }
}

void UIChangeScene::ShowStartUIs(const SceneBuilder& scene) {
    if (const SceneData* const data = _uiManager->UiData->FindSceneData(scene.Name)) {
        for (const std::string& name : data->StartLayers) {
            _uiManager->Show(name);
        }
    }
}

} // namespace plinkary
