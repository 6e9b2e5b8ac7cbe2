#include "tools/qa/content/CategoryVerifierController.h"

#include "core/config/PVGameDatabase.h"
#include "foundation/Log.h"
#include "round/categories/CategoryDB.h"
#include "round/categories/CategoryListParameter.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void CategoryVerifierController::Start() {
    ShowList(nullptr);
}

void CategoryVerifierController::ShowList(const CategoryPtr& shown) {
    const auto categories = _database->Get<CategoryDB>();
    if (shown) {
        Log::Info("Verified {}: {}", shown->id, shown->PublicName());
    }
    // The list is the whole tool: choosing a category keeps it open there.
    _uiManager->Show(CategoryListParameter::screenName,
                     CategoryListParameter{
                         .categoryDb = categories,
                         .defaultCategory = shown ? shown->id : std::string(),
                         .onSelectCategory = {this, &CategoryVerifierController::ShowList},
                     });
}

} // namespace plinkary
