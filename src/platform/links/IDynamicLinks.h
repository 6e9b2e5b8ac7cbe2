#pragma once

#include "foundation/Signal.h"

#include <string>

namespace plinkary {

/// What goes into a link that opens the app, or else its store page.
struct DynamicLinkComponents {
    std::string link;
    std::string domain;
    std::string iosBundleId;
    std::string appStoreId;
    std::string androidPackageName;
};

/// The platform's service for links into the app. It reports on the main thread.
class IDynamicLinks {
public:
    virtual ~IDynamicLinks() = default;

    /// Reports the link that the app was opened with, if any, and every later one. Each is reported once.
    virtual void Start() = 0;
    virtual std::string GetLongLink(const DynamicLinkComponents& components) const = 0;
    /// One of the two is called on a later frame. The short link's path cannot be guessed.
    virtual void Shorten(const std::string& longLink, Callback<const std::string&> onDone,
                         Callback<const std::string&> onError) = 0;

    /// Gives the link that a long or short link wraps.
    Signal<const std::string&> onLinkReceived;
};

} // namespace plinkary
