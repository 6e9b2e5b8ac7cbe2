/*
 * Hands the record to the current store, which picks the file by runtime type.
 */
#include "core/saves/IProfileData.h"

#include "core/saves/GameData.h"

namespace plinkary {

bool IProfileData::Save() {
    return GameData::Instance().SaveProfileData(this);
}

} // namespace plinkary
