#pragma once

#include "engine/device/SystemLanguage.h"
#include "foundation/Signal.h"

#include <string>
#include <string_view>

namespace plinkary {

enum class Platform { Android, IPhone };

/// The one source of facts about the phone and the build, and the way out to other apps.
/// It starts as a fixed English phone that touches nothing outside the process; `ConnectToSystem` makes it real.
class Device : public Owner {
public:
    static Device& Get();

    /// Takes language, country and names from this machine, and lets links and the clipboard reach its desktop.
    void ConnectToSystem();

    Platform platform = Platform::Android;
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string countryCode = "US";
    std::string name = "Phone";
    std::string model = "Generic phone";
    std::string operatingSystem = "Android";

    std::string productName = "Plinkary Vorn";
    std::string applicationId = "com.tarnwell.plinkaryvorn";
    std::string appVersion = "1.2.3";
    int appVersionCode = 123;
    bool isDevelopmentBuild = false;

    /// "Android" or "iPhone".
    std::string_view PlatformName() const;
    /// Random, made once for each data folder, and untouched by a logout.
    const std::string& UniqueId();

    bool IsOnline() const { return _online; }
    void SetOnline(bool online);
    Signal<bool> onOnlineChanged;

    /// The system hands the app a link.
    void ReceiveLink(std::string url);
    /// The latest link received, for listeners that start after it arrived. Empty when there was none.
    const std::string& LastLink() const { return _lastLink; }
    Signal<const std::string&> onLinkReceived;

    /// Opens a web, mail or app-store address in its own app. Anything else is logged and answers false.
    bool OpenUrl(const std::string& url);
    Signal<const std::string&> onUrlOpened;

    /// A desktop has no share sheet, so the text goes to the clipboard.
    void ShareText(const std::string& text);
    Signal<const std::string&> onTextShared;

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

private:
    bool _connectedToSystem = false;
    bool _online = true;
    std::string _uniqueId;
    std::string _lastLink;
    std::string _clipboard;
};

} // namespace plinkary
