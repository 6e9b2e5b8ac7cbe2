#pragma once

#include "core/Param.h"
#include "foundation/Callback.h"

#include <map>
#include <vector>

namespace plinkary {

/// The event bus. Listeners hear an event at once, on the caller's stack: first those of all events, then those of
/// its id. One bus serves the whole process and is injected like any service.
class GameEventManager : public Owner {
public:
    using OnEvent = Callback<int, const Param&>;

    /// A listener's exception is logged and skips the rest of its own chain, for this event only.
    void Track(int eventId, const Param& data = {});

    /// Without ids the handler hears every event. Listening twice means hearing twice. It ends with its owner.
    void Listen(const OnEvent& handler, const std::vector<int>& eventIds = {});

    /// Removes the owner's latest handler from the all-events chain, and from the chain of each id given, or of every
    /// id when none is. An event that is under way still reaches it.
    void Unlisten(const Lifetime& owner, const std::vector<int>& eventIds = {});

private:
    using Chain = std::vector<OnEvent>;

    Chain _onEventAll;
    std::map<int, Chain> _listeners;
};

} // namespace plinkary
