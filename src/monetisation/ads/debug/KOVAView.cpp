/*
 * Runs an overlay for testing ads: it shows the captured ad log, polls whether an interstitial and
 * a rewarded ad are ready, and wires its buttons to the ad library. `Load` resets the log receiver
 * before it creates the overlay, and `Start` subscribes to it, so lines captured in between are
 * replayed. The text shown is kept in `_buffer`, which changes only through `SetLog`, so that the
 * label follows it.
 */
#include "monetisation/ads/debug/KOVAView.h"

#include "engine/device/Device.h"
#include "engine/device/EngineVersion.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Markup.h"
#include "engine/window/Viewport.h"
#include "monetisation/ads/debug/AdLogReceiver.h"
#include "monetisation/ads/library/JAQ.h"

namespace plinkary {
namespace {

bool IsLandscape() {
    return Viewport::Get().GetMetrics().landscape;
}

bool IsShowAdsButtonWanted() {
    // With nothing saved the value is 1, so the button shows until a tester turns it off.
    return Preferences::Get().GetInt(KOVAView::ToggleAdsDebugCommandKey, 1) == 1;
}

void Flip(Node& node) {
    node.SetActive(!node.IsActiveSelf());
}

void ShowRewarded() {
    JAQ::Get().ShowRewarded(
        [](const std::string& currency, float amount, const std::string&) {
            // The "[Ads]" prefix makes the receiver pick this line up, so the outcome appears in
            // the overlay's own log.
            Log::Warning("[Ads] Reward Granted: {} of {}", currency, amount);
        },
        [] { Log::Warning("[Ads] Reward Failed"); });
}

void LogFullInfo() {
    const Device& device = Device::Get();
    Log::Info(
        "[Ads] Full Info\nApp Name: {}\nIdentifier: {}\nVersion: {} ({})\n\n{}\nDevice Name: {}\nDevice Model: {}\n"
        "OS: {}\nLanguage: {}\nOrientation: {}\nConnectivity: {}",
        device.productName, device.applicationId, device.appVersion, device.appVersionCode, EngineVersion(),
        device.name, device.model, device.operatingSystem, LanguageName(device.systemLanguage),
        IsLandscape() ? "Landscape" : "Portrait", device.IsOnline() ? "Local (LAN/Wifi)" : "None");
}

void LogTestLine() {
    Log::Info("[Ads] Hahah Kanji hay còn gọi là Hán tự, là các chữ Nhật có nguồn gốc từ tiếng Trung.");
}

} // namespace

KOVAView& KOVAView::Load() {
    // Returning early also protects the log, as `Init` below would clear the lines captured so
    // far.
    if (KOVAView* const existing = Instance()) {
        return *existing;
    }
    AdLogReceiver::Get().Init();
    // The layout follows the orientation at this moment; a later call returns the same overlay
    // even if the device has been turned.
    return Instantiate<KOVAView>(Node::Canvas(), IsLandscape() ? "KOVALandscape" : "KOVAPortrait");
}

void KOVAView::Awake() {
    OnTap("showAds", {this, [this] { Flip(*_mainView); }});
    OnTap("back", {this, [this] { Flip(*_mainView); }});
    OnTap("networks", {this, [this] { Flip(_adToggleView->GetNode()); }});
    OnTap("toggleButton", {this, &KOVAView::ToggleShowAdsButton});
    OnTap("showInterstitial", [] { JAQ::Get().ShowInterstitial(); });
    OnTap("showRewarded", [] { ShowRewarded(); });
    OnTap("info", [] { LogFullInfo(); });
    OnTap("testLine", [] { LogTestLine(); });
    OnTap("scrollToBottom", {this, [this] { _scrollRect->ScrollToEnd(); }});
    // The buffer holds markup, such as the colour tags around the times, which is turned into
    // plain text for sharing.
    OnTap("shareLog", {this, [this] { Device::Get().ShareText(Markup::ToPlainText(_buffer)); }});
    // Clears the overlay's copy only; the receiver keeps its lines and would replay them to a new
    // listener.
    OnTap("clearLog", {this, [this] { SetLog(""); }});
}

void KOVAView::Start() {
    AdLogReceiver::Get().AddListener({this, &KOVAView::AddLine});
    StartCoroutine(CheckReadiness());
    _showAdsButton->SetActive(IsShowAdsButtonWanted());
}

void KOVAView::OnTap(const char* button, Callback<> action) const {
    GetNode().Require(button).GetOrAddComponent<Button>().onClick.Connect(std::move(action));
}

void KOVAView::ToggleShowAdsButton() {
    // Writes the opposite of what is stored: 1 becomes 0, and 0 becomes 1.
    Preferences::Get().SetInt(ToggleAdsDebugCommandKey, IsShowAdsButtonWanted() ? 0 : 1);
    Preferences::Get().Save();
    _showAdsButton->SetActive(IsShowAdsButtonWanted());
}

void KOVAView::AddLine(const AdLog& log) {
    SetLog(_buffer + AdLogReceiver::Get().Print(log) + "\n");
}

void KOVAView::SetLog(std::string text) {
    _buffer = std::move(text);
    _textLog->SetText(_buffer);
}

Routine KOVAView::CheckReadiness() {
    while (true) {
        _interstitialAdReady->SetIsOn(JAQ::Get().IsInterstitialReady());
        _rewardedAdReady->SetIsOn(JAQ::Get().IsRewardedReady());
        co_await WaitForSecondsRealtime(1s);
    }
}

} // namespace plinkary
