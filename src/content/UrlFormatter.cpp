/*
 * Replaces the placeholders one after another, wherever they occur in the address; the language
 * name goes in as lower case.
 */
#include "content/UrlFormatter.h"

#include "engine/device/Device.h"
#include "foundation/text/Strings.h"

namespace plinkary {

std::string UrlFormatter::Format(std::string_view baseUrl, std::string_view version, SystemLanguage language) {
    const Device& device = Device::Get();
    std::string url = ReplaceAll(baseUrl, "{version}", version.empty() ? device.appVersion : version);
    url = ReplaceAll(url, "{language}", ToLower(LanguageName(language)));
    // Any platform but the iPhone counts as Android.
    return ReplaceAll(url, "{platform}", device.platform == Platform::IPhone ? "iOS" : "Android");
}

} // namespace plinkary
