#pragma once

#include "engine/scene/Component.h"
#include "round/categories/Category.h"

namespace plinkary {

class LocalizationSystem;
class PVGameDatabase;
class UIManager;

/// The category verifier's scene: every category of the device's language with the name it was given, to browse and
/// check.
class CategoryVerifierController final : public Component {
private:
    void Start() override;
    void ShowList(const CategoryPtr& shown);

    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<LocalizationSystem> _loc{this};
};

} // namespace plinkary
