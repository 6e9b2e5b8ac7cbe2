/*
 * Brings the category table up to date at start-up in two steps: the first job downloads, decrypts
 * and merges the published update, and the second fills in the normalised answers. The second has
 * to follow the first, because a merge replaces answers and adds categories.
 */
#include "round/categories/CategoryJobs.h"

#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "engine/net/HttpClient.h"
#include "foundation/crypto/SimpleCryptoHelper.h"
#include "round/categories/CategoryDB.h"

namespace plinkary {
namespace {

// Start-up waits for this download.
const HttpOptions patience{.connectTimeout = 5s, .timeout = 20s};

} // namespace

Routine UpdateCategoryDBJob::ExecuteCoroutine() {
    const std::string url = _database->Get<GeneralConfig>()->GetCategoryDBUrl();
    const HttpResponse response = co_await HttpClient::Get().Fetch({.url = url}, patience);
    // The body is decrypted and parsed only after a successful response; either failure ends in
    // this one log line and the job still completes.
    if (!response.IsSuccess() || !TryMerge(response)) {
        Log::Error("Error when download category DB");
    }
}

bool UpdateCategoryDBJob::TryMerge(const HttpResponse& response) {
    try {
        _database->Get<CategoryDB>()->UpdateCategoryDBByJSon(SimpleCryptoHelper::Decrypt(response.body));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The category update cannot be read: {}", error.what());
        return false;
    }
}

void PreProcessCategoryDBJob::ReadyBuiltIn(PVGameDatabase& database) {
    for (const auto& category : database.Get<CategoryDB>()->categories) {
        // Nulls are skipped here but stay in the table; PreprocessData is what removes them.
        if (category) {
            category->PreprocessData();
        }
    }
}

void PreProcessCategoryDBJob::Execute() {
    _database->Get<CategoryDB>()->PreprocessData();
}

} // namespace plinkary
