#include "platform/links/DeviceDynamicLinks.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "foundation/crypto/Tokens.h"
#include "foundation/net/Url.h"
#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace plinkary {
namespace {

/// Any other link stays as it is.
std::string UnwrapLongLink(const std::string& link) {
    constexpr std::string_view key = "link=";
    if (const auto url = Url::Parse(link); url && url->path == "/") {
        for (const std::string& pair : Split(url->query, '&')) {
            if (pair.starts_with(key)) {
                return PercentDecode(pair.substr(key.size()));
            }
        }
    }
    return link;
}

} // namespace

void DeviceDynamicLinks::Start() {
    if (std::exchange(_started, true)) {
        return;
    }
    Device::Get().onLinkReceived.Connect(this, &DeviceDynamicLinks::Receive);
    if (!Device::Get().LastLink().empty()) {
        Receive(Device::Get().LastLink());
    }
}

std::string DeviceDynamicLinks::GetLongLink(const DynamicLinkComponents& components) const {
    return fmt::format("{}{}/?link={}&apn={}&ibi={}&isi={}", Contains(components.domain, "://") ? "" : "https://",
                       components.domain, PercentEncode(components.link), PercentEncode(components.androidPackageName),
                       PercentEncode(components.iosBundleId), PercentEncode(components.appStoreId));
}

void DeviceDynamicLinks::Shorten(const std::string& longLink, Callback<const std::string&> onDone,
                                 Callback<const std::string&> onError) {
    const auto url = Url::Parse(longLink);
    if (!url || !Device::Get().IsOnline()) {
        Engine::Get().Post({this, [onError] { onError("The link could not be shortened"); }});
        return;
    }
    const std::string shortLink = url->Origin() + "/" + RandomToken(12);
    _shortLinks.SetString(shortLink, longLink);
    Engine::Get().Post({this, [onDone, shortLink] { onDone(shortLink); }});
}

void DeviceDynamicLinks::Receive(const std::string& link) {
    onLinkReceived.Emit(UnwrapLongLink(_shortLinks.GetString(link, link)));
}

} // namespace plinkary
