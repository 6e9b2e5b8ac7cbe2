/*
 * Imitates an ad service without any network traffic: requests are answered through signals one
 * frame later, as a real service answers late. Load ends in FinishLoad, which fills the set of
 * loaded types; Show takes a type out of that set, and Present puts a PlaceholderAd on the canvas
 * and passes its signals on until Close. The banner takes a path of its own, loaded like the rest
 * but shown and hidden at once on one reused node.
 */
#include "platform/ads/StandInAdSdk.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "engine/window/Viewport.h"
#include "platform/ads/PlaceholderAd.h"

namespace plinkary {
namespace {

constexpr char networkName[] = "Placeholder";

constexpr int noFill = 204;
constexpr int noNetwork = -1009;
constexpr int notDisplayed = -4205;

// Uses up one planned failure. A count of 2 gives true, true and then false, and stays at 0
// without going negative.
bool TakeOne(int& count) {
    return count > 0 && count-- > 0;
}

Routine OnNextFrame(Callback<> action) {
    co_await NextFrame();
    action();
}

} // namespace

StandInAdSdk& StandInAdSdk::Get() {
    return ProcessWide<StandInAdSdk>();
}

StandInAdSdk::StandInAdSdk() {
    // Unlike the other ads, a banner is refreshed by the service and not by the game.
    Device::Get().onOnlineChanged.Connect(this, [this](bool online) {
        // A banner that is already loaded is left alone, so going offline and online again does
        // not announce it twice.
        if (online && _bannerCreated && !_loaded.contains(AdType::Banner)) {
            AnswerLater({this, [this] { FinishLoad(AdType::Banner); }});
        }
    });
}

void StandInAdSdk::Initialize() {
    const auto finish = [this] {
        _initialized = true;
        onInitialized.Emit();
    };
    AnswerLater({this, finish});
}

void StandInAdSdk::CreateBanner(const std::string& adUnitId, BannerPosition) {
    _bannerCreated = true;
    Load(AdType::Banner, adUnitId);
}

// The banner is hidden rather than destroyed: the menu shows it again each time it comes back, in a frame that has
// the whole menu to make already.
void StandInAdSdk::ShowBanner() {
    // A call before the banner has loaded is dropped and not remembered, so the caller has to ask
    // again after onLoaded.
    if (IsBannerShown() || !_loaded.contains(AdType::Banner)) {
        return;
    }
    if (!_banner) {
        _banner = &Templates::Get().Instantiate("PlaceholderBanner", Node::Canvas());
        _banner->On("tapped", {this, [this] { onClicked.Emit(AdType::Banner); }});
    }
    _banner->SetActive(true);
    _isBannerShown = true;
    Viewport::Get().ReserveBottom(this, bannerHeight);
}

void StandInAdSdk::HideBanner() {
    // Clearing the flag in the test makes a second hide do nothing.
    if (std::exchange(_isBannerShown, false) && _banner) {
        _banner->SetActive(false);
        Viewport::Get().ReserveBottom(this, 0);
    }
}

void StandInAdSdk::Load(AdType type, const std::string& adUnitId) {
    if (_verbose) {
        Log::Info("{} Loading {} for unit {}", logPrefix, EnumName(type), adUnitId);
    }
    AnswerLater({this, [this, type] { FinishLoad(type); }});
}

void StandInAdSdk::Show(AdType type) {
    if (!IsReady(type)) {
        AnswerLater({this, [this, type] { onDisplayFailed.Emit(type, {notDisplayed, "No ad is ready"}); }});
        return;
    }
    // Showing uses the ad up, even if Present then fails, so the type needs a new Load. The
    // presenting flag is set here and not in Present, so that IsReady is already false in the
    // frame between.
    _loaded.erase(type);
    _presenting = true;
    AnswerLater({this, [this, type] { Present(type); }});
}

void StandInAdSdk::ShowMediationDebugger() {
    for (const AdType type : EnumValues<AdType>()) {
        Log::Info("{} {}: {}", logPrefix, EnumName(type), _loaded.contains(type) ? "loaded" : "not loaded");
    }
}

void StandInAdSdk::AnswerLater(Callback<> answer) {
    StartRoutine(this, OnNextFrame(std::move(answer)));
}

void StandInAdSdk::FinishLoad(AdType type) {
    // Being offline is tested first, so such a load does not use up one of the planned failures.
    if (!Device::Get().IsOnline()) {
        onLoadFailed.Emit(type, {noNetwork, "No network"});
    } else if (TakeOne(failingLoads[type])) {
        onLoadFailed.Emit(type, {noFill, "No fill"});
    } else {
        _loaded.insert(type);
        onLoaded.Emit(type);
    }
}

void StandInAdSdk::Present(AdType type) {
    if (TakeOne(failingShows[type])) {
        _presenting = false;
        onDisplayFailed.Emit(type, {notDisplayed, "The ad could not be displayed"});
        return;
    }
    PlaceholderAd& ad = Instantiate<PlaceholderAd>(Node::Canvas());
    ad.Play(type == AdType::Rewarded);
    ad.onClicked.Connect(this, [this, type] { onClicked.Emit(type); });
    ad.onClosed.Connect(this, [this, type](bool watchedToTheEnd) { Close(type, watchedToTheEnd); });
    onDisplayed.Emit(type, {networkName});
}

void StandInAdSdk::Close(AdType type, bool watchedToTheEnd) {
    // Cleared before the signals, so that a listener can see the next loaded ad as ready. The
    // reward goes out before onHidden, as the interface promises.
    _presenting = false;
    if (type == AdType::Rewarded && watchedToTheEnd) {
        onRewardReceived.Emit({"reward", 1}, {networkName});
    }
    onHidden.Emit(type, {networkName});
}

} // namespace plinkary
