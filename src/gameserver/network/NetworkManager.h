#pragma once

#include "foundation/time/Seconds.h"
#include "gameserver/Singleton.h"
#include "gameserver/network/IRequest.h"

#include <deque>

namespace plinkary {

struct HttpResponse;

/// How long a request may take. Only `timeoutLength` is applied; retries follow the queue's schedule.
struct Options {
    int connectionTimeoutLength = 20;
    int timeoutLength = 60;
    int numberOfRetries = 1;
};

struct RequestQueueObject {
    Promise<Response> promise;
    std::shared_ptr<IRequest> request;
    Options options;
    int retryCount = 0;
};

/// Sends the library's requests one at a time, first in first out, and retries server errors on a fixed schedule.
class NetworkManager final : public Owner, public Singleton<NetworkManager> {
public:
    static constexpr std::string_view retriesString = "[0.1, 1.0, 3.0]";

    NetworkManager() { Initialize(); }

    /// Sets the device's proxy, if it has one, and reads the retry schedule.
    void Initialize();
    /// Resolves with the reply of a success; rejects with a NightloomError once the request has failed for good.
    Promise<Response> Send(std::shared_ptr<IRequest> request);

    /// Rejects every queued request for the host of `processObject` with the error of `response`.
    void DropAllRequestsOfType(const RequestQueueObject& processObject, const HttpResponse& response);

    const std::vector<Seconds>& Retries() const { return _retries; }
    std::size_t QueueLength() const { return _requestQueue.size(); }

private:
    void ProcessQueue();
    void OnResponse(const HttpResponse& reply);
    void Settle(const Promise<Response>& promise, const HttpResponse& reply);
    void Finish();

    std::deque<RequestQueueObject> _requestQueue;
    bool _isProcessing = false;
    std::vector<Seconds> _retries;
};

} // namespace plinkary
