/*
 * Keeps one chain of handlers for all events and one for each event id, and runs them in the order
 * in which they were added. Handlers are found again by their owner when they are removed.
 */
#include "core/events/GameEventManager.h"

#include <algorithm>

namespace plinkary {
namespace {

using OnEvent = GameEventManager::OnEvent;

// The chain is a copy: handlers may listen and unlisten while it runs.
void Invoke(std::vector<OnEvent> chain, int eventId, const Param& data) {
    try {
        for (const OnEvent& handler : chain) {
            handler.CallUnguarded(eventId, data);
        }
    } catch (...) {
        Log::CurrentException();
    }
}

void Append(std::vector<OnEvent>& chain, const OnEvent& handler) {
    // Handlers that no longer hold a callback are dropped here, when the chain next grows.
    std::erase_if(chain, [](const OnEvent& other) { return !other; });
    chain.push_back(handler);
}

void RemoveLast(std::vector<OnEvent>& chain, const Lifetime& owner) {
    const auto found = std::ranges::find(chain.rbegin(), chain.rend(), owner, &OnEvent::GetOwner);
    if (found != chain.rend()) {
        // A reverse iterator's base lies one past its element, hence the step: for a match at
        // index 1 of 3, next(found).base() is begin() + 1, the match itself.
        chain.erase(std::next(found).base());
    }
}

} // namespace

void GameEventManager::Track(int eventId, const Param& data) {
    Invoke(_onEventAll, eventId, data);
    // Looked up after the all-events chain has run, so a handler that this chain adds for the id
    // still hears the event.
    if (const auto found = _listeners.find(eventId); found != _listeners.end()) {
        Invoke(found->second, eventId, data);
    }
}

void GameEventManager::Listen(const OnEvent& handler, const std::vector<int>& eventIds) {
    if (eventIds.empty()) {
        Append(_onEventAll, handler);
    }
    for (const int eventId : eventIds) {
        Append(_listeners[eventId], handler);
    }
}

void GameEventManager::Unlisten(const Lifetime& owner, const std::vector<int>& eventIds) {
    RemoveLast(_onEventAll, owner);
    if (eventIds.empty()) {
        for (auto& [eventId, chain] : _listeners) {
            RemoveLast(chain, owner);
        }
    }
    for (const int eventId : eventIds) {
        RemoveLast(_listeners[eventId], owner);
    }
}

} // namespace plinkary
