/*
 * Remembers which news was shown under which app version, and saves on each change.
 */
#include "progression/updates/UpdatePopupConfig.h"

#include "engine/device/Device.h"

namespace plinkary {

// Id and running version must both match, so news seen before an app update counts as unseen after
// it. The description is not compared.
bool UserUpdatePopupProfile::IsPopupShown(const UpdatePopupModel& popup) const {
    const std::string& version = Device::Get().appVersion;
    return std::ranges::any_of(AlreadyShownPopups, [&](const UserUpdatePopupModel& shown) {
        return shown.model.Id == popup.Id &&
               std::ranges::find(shown.ShownVersions, version) != shown.ShownVersions.end();
    });
}

// Adds a new entry even when the same Id is already listed for another version.
void UserUpdatePopupProfile::AddShownPopup(const UpdatePopupModel& popup) {
    AlreadyShownPopups.push_back({.model = popup, .ShownVersions = {Device::Get().appVersion}});
    Save();
}

void UserUpdatePopupProfile::ResetUpdateShown() {
    AlreadyShownPopups.clear();
    Save();
}

} // namespace plinkary
