#pragma once

#include "core/config/BaseDataTable.h"
#include "core/saves/IProfileData.h"

namespace plinkary {

/// One piece of news. The description is markup, or a text key of it, with placeholders for tournament news.
struct UpdatePopupModel {
    PV_RECORD(UpdatePopupModel, (), Id, Description)

    std::string Id;
    std::string Description;
};

/// The news of this build, in the order they are shown.
struct UpdatePopupConfig final : BaseDataTable {
    PV_RECORD(UpdatePopupConfig, (BaseDataTable), ShouldUseCorouselStyle, UpdatePopups)

    /// Pages to swipe through; a scrolling list when false.
    bool ShouldUseCorouselStyle = true;
    std::vector<UpdatePopupModel> UpdatePopups;
};

struct UserUpdatePopupModel {
    PV_RECORD(UserUpdatePopupModel, (), model, ShownVersions)

    /// As it was shown, placeholders filled.
    UpdatePopupModel model;
    std::vector<std::string> ShownVersions;
};

/// The news that the player has seen, by app version.
class UserUpdatePopupProfile final : public IProfileData {
public:
    PV_RECORD(UserUpdatePopupProfile, (IProfileData), AlreadyShownPopups, LastCheckVersion)

    /// In the running version.
    bool IsPopupShown(const UpdatePopupModel& popup) const;
    /// Saves.
    void AddShownPopup(const UpdatePopupModel& popup);
    void ResetUpdateShown();

    std::vector<UserUpdatePopupModel> AlreadyShownPopups;
    std::string LastCheckVersion;
};

} // namespace plinkary
