#pragma once

#include "engine/Object.h"
#include "platform/push/IPushMessaging.h"

namespace plinkary {

class PushInboxClient;

/// Stands in for push messaging by asking our own server for this device's messages, every few seconds and whenever
/// the app comes back.
class InboxPushMessaging final : public Object, public IPushMessaging {
public:
    void Start() override;

private:
    Routine Run();
    void Collect();
    void OnCollected(const std::string& json);

    Inject<PushInboxClient> _inbox{this};
    std::string _token;
    bool _collecting = false;
};

} // namespace plinkary
