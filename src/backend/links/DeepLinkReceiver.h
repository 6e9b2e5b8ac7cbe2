#pragma once

#include "backend/links/UriHelper.h"
#include "core/jobs/Job.h"
#include "foundation/Callback.h"

namespace plinkary {

/// Keeps the parameters of the links that opened the game until the main menu has dealt with them, and builds the
/// links that the game sends out. It lasts through reboots.
class DeepLinkReceiver final : public Owner {
public:
    /// Listens for links as soon as the platform SDK is ready. A repeat does nothing.
    static void Load();

    /// Not empty while a link is pending; whoever handles it empties the map.
    static LinkParams& DeepLinks();
    static std::string GetByKey(const std::string& key, std::string defaultValue = {});
    /// Adds the link's parameters, replacing older values.
    static void InsertDeepLink(const std::string& link);

    static std::string GenerateLink(const LinkParams& params, std::string_view redirectApi);
    /// Without a domain, both give the invite link itself.
    static std::string GenerateLongDynamicLink(const std::string& inviteLink, const std::string& domain);
    static void GenerateShortDynamicLink(const std::string& inviteLink, const std::string& domain,
                                         Callback<const std::string&> onDone, Callback<const std::string&> onError);

private:
    void Register();

    LinkParams _deepLinks;
    bool _loaded = false;
};

/// Starts the link receiver.
class InitializeDeepLinkJob final : public Job {
    void Execute() override { DeepLinkReceiver::Load(); }
};

} // namespace plinkary
