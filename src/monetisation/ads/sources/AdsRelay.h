/*
 * Fans each ad event out to a list of listeners. Every override hands the matching IAdsListener
 * member to Tell, which calls it on the listeners that are still alive, one after another, before
 * the event returns. As the relay is an IAdsListener itself, a new event in that interface needs
 * an override here as well.
 */
#pragma once

#include "monetisation/ads/sources/IAdsListener.h"

#include <algorithm>
#include <vector>

namespace plinkary {

/// Passes whatever it hears on to its own listeners, in the order in which they were added.
class AdsRelay : public IAdsListener {
public:
    // Adding a listener again changes nothing, so it hears each event once and keeps its first
    // place in the order.
    void AddListener(const AdsListenerRef& listener) {
        if (std::ranges::find(_listeners, listener) == _listeners.end()) {
            _listeners.push_back(listener);
        }
    }
    // Does nothing for a listener that was not added. One removed while an event is being passed
    // on still hears that event if its turn is yet to come and it is alive.
    void RemoveListener(const AdsListenerRef& listener) { std::erase(_listeners, listener); }

    void BannerReady(Message text) override { Tell(&IAdsListener::BannerReady, text); }
    void BannerShow(Message text) override { Tell(&IAdsListener::BannerShow, text); }
    void InterstitalPrepairToShow(bool success) override { Tell(&IAdsListener::InterstitalPrepairToShow, success); }
    void InterstitialReady(Message text) override { Tell(&IAdsListener::InterstitialReady, text); }
    void InterstitialUnavailable(Message text) override { Tell(&IAdsListener::InterstitialUnavailable, text); }
    void InterstitialFaildToShow(Message text) override { Tell(&IAdsListener::InterstitialFaildToShow, text); }
    void InterstitialShowing(Message text) override { Tell(&IAdsListener::InterstitialShowing, text); }
    void InterstitialShown(Message text) override { Tell(&IAdsListener::InterstitialShown, text); }
    void VideoRewarededReady(Message text) override { Tell(&IAdsListener::VideoRewarededReady, text); }
    void VideoRewarededUnavailable(Message text) override { Tell(&IAdsListener::VideoRewarededUnavailable, text); }
    void VideoRewarededFaildToShow(Message text) override { Tell(&IAdsListener::VideoRewarededFaildToShow, text); }
    void VideoRewarededShowing(Message text) override { Tell(&IAdsListener::VideoRewarededShowing, text); }
    void VideoRewarededShown(Message text) override { Tell(&IAdsListener::VideoRewarededShown, text); }
    void OfferShowing(Message text) override { Tell(&IAdsListener::OfferShowing, text); }
    void OfferComplete(Message text, int received) override { Tell(&IAdsListener::OfferComplete, text, received); }

private:
    // `operation` is a pointer to a virtual member, so the call reaches the listener's own
    // override. The arguments go by const reference because every listener gets the same ones.
    template <class Operation, class... Args>
    void Tell(Operation operation, const Args&... args) const {
        // A copy, since a listener may add or remove listeners.
        for (const AdsListenerRef& each : std::vector(_listeners)) {
            // Asked just before each call, since an earlier listener may have destroyed this one
            // during the same round.
            if (each.lifetime.IsAlive()) {
                (each.listener->*operation)(args...);
            }
        }
    }

    // Does not own the listeners. A destroyed one is skipped, but its entry stays until it is
    // removed.
    std::vector<AdsListenerRef> _listeners;
};

} // namespace plinkary
