/*
 * Takes requests for interstitials, rewarded ads, offers and the banner, and matches the first
 * three with a registered source that is ready. A request usually names a placement, whose config
 * lists the candidate sources, and a readiness function tests them for the kind of ad wanted. An
 * interstitial hit runs as a coroutine: it counts, may show an info screen, and then waits for the
 * source's report, which comes back through the listener overrides. Hit counts and session times
 * live in the profile data.
 */
#include "monetisation/ads/AdvertisementManager.h"

#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "core/saves/GameData.h"
#include "core/startup/Runner.h"
#include "engine/device/Device.h"
#include "foundation/time/DeviceClock.h"
#include "monetisation/ads/library/JAQ.h"
#include "monetisation/ads/pacing/AdsRegistryData.h"
#include "monetisation/ads/sources/AdSourceChoice.h"
#include "round/statistics/UserStatistic.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class DisableAdsInfoScreen;

namespace {

bool HasInterstitial(const IAdMediation& source) {
    return source.IsInterstitialAdsReady();
}

bool HasRewarded(const IAdMediation& source) {
    return source.IsRewardedAdsReady();
}

// Offers are an optional ability of a source, so one that does not implement IOfferwall simply
// counts as not ready.
bool HasOffer(const IAdMediation& source) {
    const auto* const offerwall = dynamic_cast<const IOfferwall*>(&source);
    return offerwall && offerwall->IsOfferReady();
}

bool HasSurvey(const IAdMediation& source) {
    const auto* const survey = dynamic_cast<const ISurvey*>(&source);
    return survey && survey->HasHotSurvey();
}

AdImpression Watched(const char* type, const std::string& placement, const std::string& network) {
    return {{"status", "watched"}, {"type", type}, {"placement", placement}, {"Ad Network", network}};
}

} // namespace

void AdvertisementManager::Start() {
    _isDataInitialized = true;
    Data()->NewOpenSession(Config()->sessionConfig, DeviceClock::UtcNow());
    Data()->Save();
}

void AdvertisementManager::OnApplicationPause(bool paused) {
    // A pause can arrive before Start has opened the session or before the profile is loaded, when
    // there is no session to update.
    if (!_isDataInitialized || !_gameData->IsProfileDataLoaded()) {
        return;
    }
    const auto data = Data();
    const AdSessionConfig rules = Config()->sessionConfig;
    const DateTime now = DeviceClock::UtcNow();
    // Going to the background closes a stretch of active time, and coming back closes a stretch of
    // inactive time. The profile is saved only when the update returns true.
    if (paused ? data->UpdateActiveSessionTime(rules, now) : data->UpdateInactiveBackgroundSessionTime(rules, now)) {
        data->Save();
    }
}

void AdvertisementManager::OnDestroy() {
    // The banner is shown by JAQ and not by this component, so it is taken down explicitly here.
    HideBannerAds();
}

std::shared_ptr<AdsRegistryConfig> AdvertisementManager::Config() const {
    return _gameDatabase->Get<AdsRegistryConfig>();
}

std::shared_ptr<AdsRegistryData> AdvertisementManager::Data() const {
    return _gameData->GetProfileData<AdsRegistryData>();
}

void AdvertisementManager::LogShowAds(AdType type, const std::string& placement) const {
    if (_analytic) {
        _analytic->LogShowAds(type, placement, "", "");
    }
}

bool AdvertisementManager::IsRemovedAd() const {
    return _inventory->HasItem(ItemId::RemoveAds) || _inventory->HasItem(ItemId::RemoveAdsDurable);
}

// Sources

void AdvertisementManager::AddMediation(const std::shared_ptr<IAdMediation>& mediation) {
    if (mediation) {
        mediation->AddListener(this);
        _adMediations[mediation->getName()] = mediation;
    }
}

void AdvertisementManager::GrantGDPR() const {
    for (const auto& [name, source] : _adMediations) {
        source->GrantGDPR();
    }
}

// An unknown name and a source that is not ready both give null. The pointer is borrowed from
// _adMediations, so do not keep it across an AddMediation that may replace the source.
IAdMediation* AdvertisementManager::ReadySource(const std::string& name, Readiness isReady) const {
    const auto found = _adMediations.find(name);
    return found != _adMediations.end() && isReady(*found->second) ? found->second.get() : nullptr;
}

// Ignores placements and their config altogether; the first ready source in the map's order wins.
IAdMediation* AdvertisementManager::AnyReadySource(Readiness isReady) const {
    for (const auto& [name, source] : _adMediations) {
        if (isReady(*source)) {
            return source.get();
        }
    }
    return nullptr;
}

// Answers whether a placement can be served at all. It takes the first ready source in the
// config's order, whereas ChooseSource follows the placement's showing method. A disabled
// placement gives null even when its sources are ready.
IAdMediation* AdvertisementManager::FirstReadySource(const std::string& placement, Readiness isReady) const {
    if (Config()->IsPlacementEnabled(placement)) {
        for (const AdsSource& candidate : Config()->GetAdsSources(placement)) {
            if (IAdMediation* const source = ReadySource(candidate.name, isReady)) {
                return source;
            }
        }
    }
    return nullptr;
}

IAdMediation* AdvertisementManager::ChooseSource(const std::string& placement, Readiness isReady) const {
    const auto config = Config();
    if (!config->IsPlacementEnabled(placement)) {
        return nullptr;
    }
    // The test leaves out candidates that are unregistered or not ready for this kind of ad.
    const auto chosen =
        ChooseAdSource(config->GetAdsSources(placement), config->GetShowingMethod(placement),
                       [&](const AdsSource& candidate) { return ReadySource(candidate.name, isReady); });
    if (!chosen) {
        return nullptr;
    }
    IAdMediation* const source = _adMediations.at(chosen->name).get();
    // Only what pays a reward is told whether to pay it always.
    if (auto* const generous = dynamic_cast<IAlwaysGetReward*>(source); generous && isReady != HasInterstitial) {
        // The flag sits on the source, which several placements may share, so it is written anew
        // at each choice and holds the value of the latest one.
        generous->DoesAlwaysGetReward = chosen->alwaysGetReward;
    }
    return source;
}

// Goes by readiness for rewarded ads only. Unlike FirstReadySource it does not ask whether the
// placement is enabled.
Advertising::AdType AdvertisementManager::GetAdTypeFromPlacement(const std::string& placement) const {
    if (const AdPlacementConfig* const config = Config()->GetPlacementConfig(placement)) {
        for (const AdsSource& candidate : config->adsSources) {
            if (const IAdMediation* const source = ReadySource(candidate.name, HasRewarded)) {
                return source->getAdType();
            }
        }
    }
    return Advertising::AdType::Default;
}

// Interstitials

bool AdvertisementManager::IsInterstitialAdsReady(const std::string& placement) const {
    return FirstReadySource(placement, HasInterstitial) != nullptr;
}

void AdvertisementManager::ResetPlacementCount(const std::string& placement) const {
    Data()->ResetPlacementCount(placement);
    Data()->Save();
}

void AdvertisementManager::HitAndShowInterstitialAds(const std::string& placement) {
    Runner::StartCoroutine(HitInterstitial(placement));
}

// The placement is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine AdvertisementManager::HitInterstitial(std::string placement) {
    // A pass that CanShowInterstitial refuses is not counted, because CountHit is then never
    // called.
    const std::string source = CanShowInterstitial(placement) ? CountHit(placement) : "";
    if (source.empty()) {
        InterstitalPrepairToShow(false);
        co_return;
    }
    // The count starts over only once a source has been found. If the interval is reached with
    // nothing ready, the count stays and the next pass tries again.
    Data()->ResetPlacementCount(placement);
    co_await ProcessDisableAdsInfo();
    // Asked a second time because the player may have bought the removal of ads on the info
    // screen.
    if (!IsRemovedAd()) {
        co_await InterstitialWithAdsSource(placement, source);
    }
}

bool AdvertisementManager::CanShowInterstitial(const std::string& placement) const {
    // The session number must exceed the configured value: with 2, sessions 1 and 2 bring no
    // interstitial and session 3 can. An empty placement is refused outright.
    return !placement.empty() && !IsRemovedAd() &&
           Data()->numSession > Config()->sessionConfig.preventIntersitialInterval &&
           Config()->IsPlacementEnabled(placement);
}

/// Names the source to show from; empty when no ad is due or ready.
std::string AdvertisementManager::CountHit(const std::string& placement) {
    _currentInterstitialPlacement = placement;
    // The hit is recorded before the comparison, so the present pass is included. With an interval
    // of 3, counts of 1 and 2 return empty and a count of 3 goes on to look for a source.
    Data()->HitPlacement(placement);
    if (Data()->GetPlacementCount(placement) < Config()->GetPlacementInterval(placement) ||
        !ReadySource(DEFAULT_AD_SOURCE, HasInterstitial)) {
        return "";
    }
    // The default source has to be ready for any hit to get this far, even if the placement's
    // config then leads to another source.
    const IAdMediation* const source = ChooseSource(placement, HasInterstitial);
    return source ? source->getName() : "";
}

Routine AdvertisementManager::ProcessDisableAdsInfo() {
    // The flag is raised only when the modal is enabled, and is saved before the screen opens, so
    // closing the game while it is up does not bring it back.
    if (Config()->adsInfoModalEnable && !std::exchange(Data()->adInfoAppeared, true)) {
        Data()->Save();
        co_await _uiManager->Show<DisableAdsInfoScreen>()->WaitComplete();
    }
}

Routine AdvertisementManager::InterstitialWithAdsSource(std::string placement, std::string source) {
    // Shared, because whoever waits here may be gone before the ad ends.
    const auto done = std::make_shared<bool>(false);
    InterstitalPrepairToShow(true);
    // The source is looked up again by name, since it may have stopped being ready while the info
    // screen was open. In that case StartInterstitial calls back at once and the wait below ends
    // immediately.
    StartInterstitial(placement, ReadySource(source, HasInterstitial), true, {this, [done] { *done = true; }});
    co_await WaitUntil([done] { return *done; });
    Log::Info("InterstitialWithAdsSource Callback");
}

void AdvertisementManager::ShowInterstitialAds(const std::string& placement, const Callback<>& callback) {
    StartInterstitial(placement, FirstReadySource(placement, HasInterstitial), false, callback);
}

// Common end of both interstitial paths. With no source, onEnd runs before this returns and
// nothing is logged.
void AdvertisementManager::StartInterstitial(const std::string& placement, IAdMediation* source, bool fromHit,
                                             const Callback<>& onEnd) {
    if (!source) {
        onEnd();
        return;
    }
    // The callback and the flag are stored before the source is told to show, so they are in place
    // even if it reports back during that call.
    _interstitialCallbacks.push_back(onEnd);
    _isHitInterstitial = fromHit;
    LogShowAds(AdType::Interstitial, placement);
    source->ShowInterstitialAds();
}

void AdvertisementManager::EndInterstitial() {
    // The list is emptied before the callbacks run. One that starts another interstitial adds to
    // the new list, and its callback waits for that ad instead of being run here.
    for (const Callback<>& callback : std::exchange(_interstitialCallbacks, {})) {
        callback();
    }
}

void AdvertisementManager::InterstitialShown(Message network) {
    // Listeners hear of the end first, so AdsTracker, for one, has the audio resumed before the
    // waiting callbacks run.
    AdsRelay::InterstitialShown(network);
    EndInterstitial();
    _gameData->GetProfileData<UserStatistic>()->IncreaseInterstitialWatched();
    _eventManager->Track(GameEvent::Ads::Impression_Interstitial_Ad,
                         Watched("interstitial", _currentInterstitialPlacement, network));
}

void AdvertisementManager::InterstitialFaildToShow(Message message) {
    AdsRelay::InterstitialFaildToShow(message);
    EndInterstitial();
}

// Rewarded ads and offers

bool AdvertisementManager::IsRewardedAdsReady(const std::string& placement) const {
    // Offline, the answer is false without asking the sources.
    return Device::Get().IsOnline() && FirstReadySource(placement, HasRewarded);
}

void AdvertisementManager::ShowRewardedAds(const std::string& placement, const RewardedAdsDelegate& callback) {
    IAdMediation* const source = IsRewardedAdsReady(placement) ? ChooseSource(placement, HasRewarded) : nullptr;
    StartRewarded(placement, placement, source, callback);
}

void AdvertisementManager::ShowRewardedAdsWithHookPlace(const std::string& hookValue,
                                                        const RewardedAdsDelegate& callback) {
    // The empty placement decides whether an ad may be shown, while hookValue only selects the
    // reward and the name recorded for the view.
    StartRewarded("", hookValue, IsRewardedAdsReady("") ? AnyReadySource(HasRewarded) : nullptr, callback);
}

void AdvertisementManager::StartRewarded(const std::string& placement, const std::string& rewardPlacement,
                                         IAdMediation* source, const RewardedAdsDelegate& callback) {
    // Wrapped before the source is checked, so failures take the same path as successes. A failure
    // can therefore also carry a reward id and quantity, and callers must go by the success flag.
    const RewardedAdsDelegate report = WithRewardOf(rewardPlacement, callback);
    if (!source) {
        report(false, "", 0);
        return;
    }
    _currentRewardedPlacement = rewardPlacement;
    // Cleared for each new ad, so that VideoRewarededShown records one view for it however often
    // the source reports.
    _isRewardedViewRecorded = false;
    LogShowAds(AdType::Rewarded, placement);
    source->ShowRewardedAds(report);
}

RewardedAdsDelegate AdvertisementManager::WithRewardOf(const std::string& placement,
                                                       const RewardedAdsDelegate& callback) {
    // Drops the network's id and amount. If the config says 5 and the network reports 1, the
    // callback gets 5; a placement without config gives an empty id and 0. The config is read when
    // the report arrives, not when the ad starts.
    const auto report = [this, placement, callback](bool success, const std::string&, int) {
        const AdPlacementConfig* const config = Config()->GetPlacementConfig(placement);
        callback(success, config ? config->rewardId : "", config ? config->rewardQuantity : 0);
    };
    return {this, report};
}

void AdvertisementManager::VideoRewarededShown(Message network) {
    AdsRelay::VideoRewarededShown(network);
    if (!std::exchange(_isRewardedViewRecorded, true)) {
        _gameData->GetProfileData<UserStatistic>()->IncreaseRewardWatched();
        _eventManager->Track(GameEvent::Ads::Impression_Reward_Ad,
                             Watched("reward", _currentRewardedPlacement, network));
    }
}

bool AdvertisementManager::HasOfferwall() const {
    return AnyReadySource(HasOffer) != nullptr;
}

bool AdvertisementManager::HasOfferwall(const std::string& placement) const {
    return FirstReadySource(placement, HasOffer) != nullptr;
}

void AdvertisementManager::ShowOfferwall(const OfferAdsDelegate& callback) {
    StartOfferwall("", AnyReadySource(HasOffer), callback);
}

void AdvertisementManager::ShowOfferwall(const std::string& placement, const OfferAdsDelegate& callback) {
    StartOfferwall(placement, ChooseSource(placement, HasOffer), callback);
}

void AdvertisementManager::StartOfferwall(const std::string& placement, IAdMediation* source,
                                          const OfferAdsDelegate& callback) {
    const OfferAdsDelegate report = WithRewardOf(placement, callback);
    // The cast gives null for a null source as well, so one branch covers both having no source
    // and having one without offers.
    if (auto* const offerwall = dynamic_cast<IOfferwall*>(source)) {
        offerwall->ShowOfferwall(report);
    } else {
        report(false, "", 0);
    }
}

bool AdvertisementManager::HasHotsurvey() const {
    return AnyReadySource(HasSurvey) != nullptr;
}

// The banner

bool AdvertisementManager::IsBannerReady(const std::string& placement) const {
    return !IsRemovedAd() && Config()->IsPlacementEnabled(placement) && JAQ::Get().IsBannerReady();
}

bool AdvertisementManager::HitAndShowBanner(const std::string& placement) {
    if (IsRemovedAd() || !Config()->IsPlacementEnabled(placement)) {
        return false;
    }
    const std::string position = Config()->GetBannerPosition(placement);
    if (!IsBannerReady(placement) || position.empty()) {
        _gameData->SaveProfileData();
        return false;
    }
    // The insertion succeeds only for a position not yet in the set. If a second placement also
    // asks for "bottom", nothing more is logged or shown, yet the answer is still true.
    if ((position == "bottom" || position == "top") && _bannerShowed.insert(position).second) {
        LogShowAds(AdType::Banner, placement);
        JAQ::Get().ShowBanner();
    }
    return true;
}

void AdvertisementManager::HideBannerAds() {
    JAQ::Get().HideBanner();
    // Must go with hiding: a position left in the set would keep HitAndShowBanner from showing the
    // banner there again.
    _bannerShowed.clear();
}

void AdvertisementManager::BannerShow(Message message) {
    AdsRelay::BannerShow(message);
    _eventManager->Track(GameEvent::Ads::Impression_Banner_Ad, AdImpression{{"status", "show"}, {"type", "banner"}});
}

} // namespace plinkary
