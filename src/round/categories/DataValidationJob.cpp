/*
 * Counts the null categories and those without a public name, then logs success or sends a single
 * report with both counts. It changes nothing, and it can find nulls only before
 * CategoryDB::PreprocessData has dropped them.
 */
#include "round/categories/DataValidationJob.h"

#include "core/config/PVGameDatabase.h"
#include "platform/sdk/ICrashReporter.h"
#include "platform/sdk/PlatformSdk.h"
#include "round/categories/CategoryDB.h"

#include <algorithm>

namespace plinkary {
namespace {

bool LacksName(const CategoryPtr& category) {
    // A null entry is not nameless as well, so each faulty entry is counted once.
    return category && !category->publicName && category->id != "ID_answer";
}

} // namespace

void DataValidationJob::Execute() {
    const auto& categories = _database->Get<CategoryDB>()->categories;
    const auto missing = std::ranges::count(categories, CategoryPtr());
    const auto nameless = std::ranges::count_if(categories, LacksName);
    if (missing == 0 && nameless == 0) {
        Log::Info("DB Validation: Category OK!");
    } else {
        PlatformSdk::Get().crashReporter->LogException(
            fmt::format("DB Validation: {} categories null and {} public name null", missing, nameless));
    }
}

} // namespace plinkary
