/*
 * Collects the parameters of incoming links in one process-wide map and builds outgoing links from
 * the same key and value form. Load connects the receiver to the platform's link service, at once
 * or when the SDK reports that it is ready, and each link received is then merged into the map.
 * The link builders do not touch that state.
 */
#include "backend/links/DeepLinkReceiver.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "foundation/Settings.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"
#include "platform/device/DeviceServices.h"
#include "platform/links/IDynamicLinks.h"
#include "platform/sdk/PlatformSdkInitializer.h"

namespace plinkary {
namespace {

IDynamicLinks& LinkService() {
    return *DeviceServices::Get().dynamicLinks;
}

} // namespace

void DeepLinkReceiver::Load() {
    Log::Info("[Job] <color=#2e9947> DeepLinkReceiver -----> {:g} s</color>", Time::RealtimeSinceStartup().count());
    auto& receiver = ProcessWide<DeepLinkReceiver>();
    // The flag is set before the SDK is ready, so a repeat while waiting also stops here. Without
    // it, each link would be handled once per call.
    if (std::exchange(receiver._loaded, true)) {
        return;
    }
    if (auto& sdk = PlatformSdkInitializer::Get(); sdk.IsInitialized()) {
        receiver.Register();
    } else {
        sdk.OnPlatformInitialized.Connect(&receiver, &DeepLinkReceiver::Register);
    }
}

void DeepLinkReceiver::Register() {
    Log::Warning("RegisterEvent DynamicLinkReceived");
    // The handler is connected before the service starts, so a link delivered during the start is
    // not missed.
    LinkService().onLinkReceived.Connect(this, [](const std::string& link) {
        Log::Info("Received dynamic link {}", link);
        InsertDeepLink(link);
    });
    LinkService().Start();
}

LinkParams& DeepLinkReceiver::DeepLinks() {
    return ProcessWide<DeepLinkReceiver>()._deepLinks;
}

std::string DeepLinkReceiver::GetByKey(const std::string& key, std::string defaultValue) {
    // A key that is present with an empty value gives that empty value, not the default.
    return DeepLinks().contains(key) ? DeepLinks().at(key) : std::move(defaultValue);
}

void DeepLinkReceiver::InsertDeepLink(const std::string& link) {
    Log::Error("onDeeplink: {}", link);
    // Keys that the new link lacks stay: a pending "a=1&b=2" followed by "b=3" leaves a as 1 and b
    // as 3.
    for (const auto& [key, value] : UriHelper::GetParams(link)) {
        DeepLinks()[key] = value;
    }
}

std::string DeepLinkReceiver::GenerateLink(const LinkParams& params, std::string_view redirectApi) {
    // Nothing is put between the two parts, so redirectApi must bring its own closing "?".
    return std::string(redirectApi) + UriHelper::JoinParams(params);
}

std::string DeepLinkReceiver::GenerateLongDynamicLink(const std::string& inviteLink, const std::string& domain) {
    if (domain.empty()) {
        return inviteLink;
    }
    // The extra parameters are inserted in front of "&isi=", so a long link without that text is
    // returned unchanged. The fallback address is encoded because its own "&" or "?" would
    // otherwise break up the link around it.
    const std::string link = LinkService().GetLongLink({.link = inviteLink,
                                                        .domain = domain,
                                                        .iosBundleId = Device::Get().applicationId,
                                                        .appStoreId = Settings::Get("appStoreId"),
                                                        .androidPackageName = Device::Get().applicationId});
    // Devices that cannot run the game get the web page, and phones skip the preview.
    return ReplaceAll(link, "&isi=", "&ofl=" + PercentEncode(Settings::Get("linkFallbackUrl")) + "&efr=1&isi=");
}

void DeepLinkReceiver::GenerateShortDynamicLink(const std::string& inviteLink, const std::string& domain,
                                                Callback<const std::string&> onDone,
                                                Callback<const std::string&> onError) {
    // Here onDone runs before this method returns.
    if (domain.empty()) {
        onDone(inviteLink);
        return;
    }
    LinkService().Shorten(GenerateLongDynamicLink(inviteLink, domain), std::move(onDone), std::move(onError));
}

} // namespace plinkary
