/*
 * Gives the localization system its texts in two stages, both through UseTable. The first job
 * creates and binds the system, and the second refills that same object from the database, so it
 * must run later.
 */
#include "content/localization/LocalizationJobs.h"

#include "content/bundles/AssetManager.h"
#include "content/bundles/AssetManagerEx.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/localization/LanguageTable.h"

namespace plinkary {
namespace {

void UseTable(LocalizationSystem& localization, std::shared_ptr<LanguageTable> table) {
    localization.Init(std::move(table));
    localization.LoadCurrentLanguage();
    // Comes last, because the labels are looked up with the table and the language set just above.
    localization.RefreshLabels();
}

} // namespace

void InitializeLocalLocalizationJob::Execute() {
    const auto localization = std::make_shared<LocalizationSystem>();
    // Both bindings share one object, so users of ITextSource see the database's texts too.
    Container::Global().Bind<LocalizationSystem>(localization);
    Container::Global().Bind<ITextSource>(localization);
    UseTable(*localization,
             AssetManagerEx::LoadAsset<LanguageTable>(*_assetManager, "languagetable", "LanguageTable", true));
}

void InitializeLocalizationJob::Execute() {
    UseTable(*_localization, _database->Get<LanguageTable>());
}

} // namespace plinkary
