/*
 * Throws JsonError for a bundle name that is not a plain file name, but accepts an empty one.
 */
#include "core/config/tables/GameDatabaseConfig.h"

#include "foundation/files/Files.h"
#include "foundation/json/JsonFwd.h"

namespace plinkary {

void GameDatabaseConfig::OnDeserialized() const {
    if (!assetBundleName.empty() && !Files::IsPlainName(assetBundleName)) {
        throw JsonError("assetBundleName: expected a plain file name");
    }
}

} // namespace plinkary
