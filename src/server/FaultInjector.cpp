#include "server/FaultInjector.h"

#include "foundation/net/BackendProtocol.h"

#include <algorithm>

namespace plinkary::server {

HttpResponse FaultInjector::Handle(const HttpRequest& request) {
    const std::string path(request.Path());
    ++_counts[path];

    const auto fault = std::ranges::find_if(
        _faults, [&](const Fault& each) { return each.times != 0 && path.find(each.path) != std::string::npos; });
    if (fault == _faults.end()) {
        return _server(request);
    }
    if (fault->times != always) {
        --fault->times;
    }
    if (fault->reachesServer) {
        _server(request);
    }
    return fault->response;
}

void FaultInjector::Drop(std::string path, int times) {
    _faults.push_back({std::move(path), times, {.error = "Connection refused"}});
}

void FaultInjector::LoseReply(std::string path, int times) {
    _faults.push_back(
        {.path = std::move(path), .times = times, .response = {.error = "Connection closed"}, .reachesServer = true});
}

void FaultInjector::Refuse(std::string path, int status, int reasonCode, int times) {
    Answer(std::move(path), status, BackendProtocol::ErrorText(status, reasonCode, "Injected fault"), times);
}

void FaultInjector::Answer(std::string path, int status, std::string body, int times) {
    _faults.push_back({std::move(path), times, {.status = status, .body = std::move(body)}});
}

int FaultInjector::Count(std::string_view path) const {
    int total = 0;
    for (const auto& [seen, count] : _counts) {
        total += seen.find(path) != std::string::npos ? count : 0;
    }
    return total;
}

} // namespace plinkary::server
