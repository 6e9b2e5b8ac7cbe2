/*
 * Invites a friend by a link that carries the player's id and name. The long link is built at once
 * and sent to be shortened; sharing the text and showing the toast happen only when the short link
 * comes back. A failure ends in a log line, and the player sees nothing.
 */
#include "matches/opponents/FriendInvitation.h"

#include "TranslationKeys/Friend.h"
#include "TranslationKeys/MatchScreens.h"
#include "backend/links/DeepLinkReceiver.h"
#include "backend/players/UserInfoManager.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "foundation/Settings.h"
#include "foundation/text/Encoding.h"
#include "platform/device/DeviceServices.h"
#include "platform/links/IDynamicLinks.h"
#include "ui/toasts/InGameNotificationSystem.h"

namespace plinkary {

void FriendInvitation::Share() {
    DeviceServices::Get().dynamicLinks->Shorten(
        LongLink(), {this, &FriendInvitation::ShareShortLink},
        [](const std::string& error) { Log::Warning("The invitation link was not made: {}", error); });
}

// Nests two links: the inner one holds the parameters for the game, and the outer one wraps it
// together with the fallback address, the app ids and the preview title and image.
std::string FriendInvitation::LongLink() const {
    const auto general = _database->Get<GeneralConfig>();
    const auto me = UserInfoManager::MyProfile();
    const LinkParams parameters{
        {"f", "friend"},
        {"time", std::to_string(TimeSystem::Now().Ticks() / TimeSpan::TicksPerMinute)},
        {"id", me->id},
        {"name", me->name},
        {"multiplayer_version", _database->Get<MultiplayerConfig>()->OverridableVersion()},
    };
    const std::string deepLink = DeepLinkReceiver::GenerateLink(parameters, general->redirectApi);
    // Used twice below, as `ibi` and as `apn`, so one application id has to serve both.
    const std::string appId = PercentEncode(Device::Get().applicationId);
    // The inner link has its own "?" and "&". Unencoded, they would end the `link` value early and
    // the outer link would take the rest as its own parameters: "a=1&b=2" has to go in as
    // "a%3D1%26b%3D2".
    return fmt::format("https://{}/?link={}&ofl={}&efr=1&ibi={}&isi={}&apn={}&st={}&si={}", general->dynamicLinkDomain,
                       PercentEncode(deepLink), PercentEncode(Settings::Get("linkFallbackUrl")), appId,
                       PercentEncode(Settings::Get("appStoreId")), appId,
                       PercentEncode(_localization->GetString(TranslationKeys::Friend::share_title)),
                       PercentEncode(general->inviteImageUrl));
}

void FriendInvitation::ShareShortLink(const std::string& shortLink) {
    Log::Info("shortLink {}", shortLink);
    Device::Get().ShareText(_localization->GetString(TranslationKeys::Friend::share_message, shortLink));
    // The text went to the clipboard, which shows nothing by itself.
    _notifications->ShowDefault({.message = _localization->GetString(TranslationKeys::MatchScreens::invite_copied),
                                 .title = _localization->GetString(TranslationKeys::Friend::share_subject),
                                 .useDefaultIcon = true});
}

} // namespace plinkary
