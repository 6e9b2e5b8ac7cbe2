#pragma once

#include "foundation/Owner.h"

#include <string>

namespace plinkary {

/// Hears what becomes of ads. "Showing" means that an ad is on the screen, "Shown" that it has ended.
class IAdsListener {
public:
    using Message = const std::string&;

    virtual ~IAdsListener() = default;

    virtual void BannerReady(Message message) = 0;
    virtual void BannerShow(Message message) = 0;
    virtual void InterstitalPrepairToShow(bool success) = 0;
    virtual void InterstitialReady(Message message) = 0;
    virtual void InterstitialUnavailable(Message message) = 0;
    virtual void InterstitialFaildToShow(Message message) = 0;
    virtual void InterstitialShowing(Message message) = 0;
    virtual void InterstitialShown(Message message) = 0;
    virtual void VideoRewarededReady(Message message) = 0;
    virtual void VideoRewarededUnavailable(Message message) = 0;
    virtual void VideoRewarededFaildToShow(Message message) = 0;
    virtual void VideoRewarededShowing(Message message) = 0;
    /// Comes at the reward, if there is one, and again at the close.
    virtual void VideoRewarededShown(Message message) = 0;
    virtual void OfferShowing(Message message) = 0;
    virtual void OfferComplete(Message message, int currencyReceived) = 0;
};

/// A base for listeners that care about only some of it.
class AdsListener : public IAdsListener {
public:
    void BannerReady(Message) override {}
    void BannerShow(Message) override {}
    void InterstitalPrepairToShow(bool) override {}
    void InterstitialReady(Message) override {}
    void InterstitialUnavailable(Message) override {}
    void InterstitialFaildToShow(Message) override {}
    void InterstitialShowing(Message) override {}
    void InterstitialShown(Message) override {}
    void VideoRewarededReady(Message) override {}
    void VideoRewarededUnavailable(Message) override {}
    void VideoRewarededFaildToShow(Message) override {}
    void VideoRewarededShowing(Message) override {}
    void VideoRewarededShown(Message) override {}
    void OfferShowing(Message) override {}
    void OfferComplete(Message, int) override {}
};

/// A listener that is also an owner, so that it stops hearing when it is destroyed.
struct AdsListenerRef {
    template <class T>
    AdsListenerRef(T* listener) : listener(listener), lifetime(listener) {}

    bool operator==(const AdsListenerRef&) const = default;

    IAdsListener* listener;
    Lifetime lifetime;
};

} // namespace plinkary
