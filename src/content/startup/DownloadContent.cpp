/*
 * Keeps two start-up flags in the preferences as 0 or 1, each saved as soon as it is set, so that
 * the next start can read them. SetConfig derives the async flag from the DownloadContentConfig
 * table.
 */
#include "content/startup/DownloadContent.h"

#include "core/config/PVGameDatabase.h"
#include "engine/storage/Preferences.h"

namespace plinkary::DownloadContent {
namespace {

void SaveFlag(std::string_view key, bool value) {
    Preferences::Get().SetInt(key, value ? 1 : 0);
    Preferences::Get().Save();
}

} // namespace

bool IsNeedUpdate() {
    return Preferences::Get().GetInt(NEED_UPDATE) > 0;
}

void SetNeedUpdate(bool needUpdate) {
    SaveFlag(NEED_UPDATE, needUpdate);
}

bool IsConfigFlowAsync() {
    // With nothing stored yet, the fallback 1 makes the flow async.
    return Preferences::Get().GetInt(CONFIG_ASYNC, 1) > 0;
}

void SetConfigAsync(bool isAsync) {
    SaveFlag(CONFIG_ASYNC, isAsync);
}

void SetConfig(const PVGameDatabase& database) {
    const auto config = database.Get<DownloadContentConfig>();
    SetConfigAsync(!config || config->IsFlowAsync());
}

} // namespace plinkary::DownloadContent
