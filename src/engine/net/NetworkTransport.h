#pragma once

#include "engine/net/HttpClient.h"

#include <QNetworkAccessManager>

namespace plinkary {

/// Carries requests over real sockets. It calls back from Qt's event loop, between frames.
class NetworkTransport {
public:
    NetworkTransport();
    ~NetworkTransport();

    void Send(const HttpRequest& request, const HttpOptions& options, std::function<void(HttpResponse)> onDone);
    void SetProxy(const QUrl& url);

private:
    QNetworkAccessManager _manager;
};

} // namespace plinkary
