#include "core/saves/IProfileData.h"

#include "core/saves/GameData.h"

namespace plinkary {

void IProfileData::Save() {
    GameData::Instance().SaveProfileData(this);
}

} // namespace plinkary
