#pragma once

#include "engine/storage/Preferences.h"
#include "platform/links/IDynamicLinks.h"

namespace plinkary {

/// Stands in for the link service with the links that the device hands to the app. Long links open on any install;
/// short ones only on the install that made them.
class DeviceDynamicLinks final : public Owner, public IDynamicLinks {
public:
    explicit DeviceDynamicLinks(std::filesystem::path shortLinksFile) : _shortLinks(std::move(shortLinksFile)) {}

    void Start() override;
    std::string GetLongLink(const DynamicLinkComponents& components) const override;
    void Shorten(const std::string& longLink, Callback<const std::string&> onDone,
                 Callback<const std::string&> onError) override;

private:
    void Receive(const std::string& link);

    KeyValueStore _shortLinks;
    bool _started = false;
};

} // namespace plinkary
