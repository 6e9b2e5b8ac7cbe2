/*
 * Stands in for the ads with answers taken from public fields. Calls that ask or show something
 * append a line to `asked`, and the callbacks run before the call returns. A test sets the fields
 * first, and afterwards compares the list with what it expects.
 */
#pragma once

#include "ui/ads/IAds.h"

#include <vector>

namespace plinkary {

/// Ads that answer at once, as the test has set them, and note what they were asked.
struct FakeAds final : IAds {
    bool IsRemovedAd() const override { return removed; }
    bool IsRewardedAdsReady(const std::string&) const override { return ready; }
    void ConfirmRewardedAds(const std::string& placement, Callback<bool> onAnswer) override {
        // Noted before the answer, so if `onAnswer` shows the ad at once, "confirm" still precedes
        // "rewarded" in the list.
        asked.push_back("confirm " + placement);
        onAnswer(agrees);
    }
    void ShowRewardedAds(const std::string& placement, Callback<bool> onDone) override {
        asked.push_back("rewarded " + placement);
        onDone(finishes);
    }
    Routine HitInterstitial(std::string placement) override {
        asked.push_back("interstitial " + placement);
        // Ends the routine without waiting for any frame.
        co_return;
    }
    void EnterBannerPlacement(const std::string& placement) override { asked.push_back("enter " + placement); }
    void ExitBannerPlacement(const std::string& placement) override { asked.push_back("exit " + placement); }
    void Serve(FloatBannerSlot&) override {}

    bool removed = false;
    bool ready = true;
    bool agrees = true;
    bool finishes = true;
    std::vector<std::string> asked;
};

} // namespace plinkary
