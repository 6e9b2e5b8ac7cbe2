#include "tools/qa/content/CategoryVerifierController.h"

#include "content/localization/LocalizationSystem.h"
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
    // The database holds every language's categories; the device shows, and so checks, its own.
    std::vector<std::string> offered;
    for (const CategoryPtr& category : categories->categories) {
        if (category && _loc->IsIDMatchWithCurrentLanguage(category->id)) {
            offered.push_back(category->id);
        }
    }
    if (shown) {
        Log::Info("Verified {}: {}", shown->id, shown->PublicName());
    }
    // The list is the whole tool: choosing a category keeps it open there.
    _uiManager->Show(CategoryListParameter::screenName,
                     CategoryListParameter{
                         .categoryDb = categories,
                         .categories = std::move(offered),
                         .defaultCategory = shown ? shown->id : std::string(),
                         .onSelectCategory = {this, &CategoryVerifierController::ShowList},
                     });
}

} // namespace plinkary
