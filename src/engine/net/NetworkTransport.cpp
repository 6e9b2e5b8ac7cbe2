/*
 * Sends HTTP requests through one QNetworkAccessManager and reports how each exchange ended
 * through a callback. Send converts the request with ToQt, starts it, and attaches two timers and
 * the signal handlers to the reply, so a request's state lives and dies with that reply. The
 * server's answer, a timeout and a refused redirect all end in the finished handler, where
 * ResponseOf builds either an error text or a status with headers and body.
 */
#include "engine/net/NetworkTransport.h"

#include "engine/storage/Folders.h"
#include "foundation/net/Url.h"

#include <QNetworkDiskCache>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace plinkary {
namespace {

constexpr const char* abortReason = "abortReason";

void Abort(QNetworkReply* reply, const QString& reason) {
    // The reason must be stored before abort(), which emits finished and so leads straight to
    // ResponseOf reading this property.
    reply->setProperty(abortReason, reason);
    reply->abort();
}

QTimer* AbortAfter(QNetworkReply* reply, Seconds limit, const QString& reason) {
    // As a child of the reply the timer is deleted with it, so it can't fire for a reply that is
    // gone.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, reason] { Abort(reply, reason); });
    // Rounding up keeps a limit of 0.4 ms from becoming 0, which would fire on the next pass of
    // the event loop.
    timer->start(std::chrono::ceil<std::chrono::milliseconds>(limit));
    return timer;
}

QNetworkRequest ToQt(const HttpRequest& request, const HttpOptions& options) {
    QNetworkRequest result(QUrl(QString::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers) {
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    if (request.method != "GET" && !result.hasRawHeader("Content-Type")) {
        result.setRawHeader("Content-Type", "application/octet-stream");
    }
    // With this policy Qt holds each redirect until redirectAllowed is emitted, which the handler
    // in Send does after checking the target.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    result.setAttribute(QNetworkRequest::CacheSaveControlAttribute, options.useCache);
    result.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                        options.useCache ? QNetworkRequest::PreferNetwork : QNetworkRequest::AlwaysNetwork);
    return result;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    // Qt also reports 4xx and 5xx as errors, from this code up. Below it the exchange itself broke, and a body that
    // was cut short must not pass for a 200.
    const bool broken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A connection lost halfway through a 200 is an error, while a 404 is a response with its
    // body. Status 0 means that no HTTP status arrived at all.
    if (broken || status == 0 || (reply.error() != QNetworkReply::NoError && status < 400)) {
        const QVariant reason = reply.property(abortReason);
        // Qt's own text may quote the address, whose query can hold a token.
        return {.error = reason.isValid()
                             ? reason.toString().toStdString()
                             : reply.errorString().replace(reply.url().toString(), reply.url().host()).toStdString()};
    }
    HttpResponse response{.status = status, .body = reply.readAll().toStdString()};
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        response.headers.Set(name.toStdString(), value.toStdString());
    }
    return response;
}

} // namespace

NetworkTransport::NetworkTransport() {
    auto* cache = new QNetworkDiskCache(&_manager);
    cache->setCacheDirectory(QString::fromStdString(Folders::PersistentData() / "HttpCache"));
    _manager.setCache(cache);
}

NetworkTransport::~NetworkTransport() {
    // Before the manager, so that no reply outlives the cache that it writes to or reports to a client that is gone.
    for (QNetworkReply* reply : _manager.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
        // Disconnecting first means that a request still under way ends without its onDone being
        // called.
        reply->disconnect();
        delete reply;
    }
}

void NetworkTransport::Send(const HttpRequest& request, const HttpOptions& options,
                            std::function<void(HttpResponse)> onDone) {
    const QNetworkRequest outgoing = ToQt(request, options);
    const auto body = QByteArray::fromStdString(request.body);
    QNetworkReply* reply = request.method == "GET" ? _manager.get(outgoing)
                           : request.method == "POST"
                               ? _manager.post(outgoing, body)
                               : _manager.sendCustomRequest(outgoing, QByteArray::fromStdString(request.method), body);

    AbortAfter(reply, options.timeout, "The request timed out");
    QTimer* connecting = AbortAfter(reply, options.connectTimeout, "The connection timed out");
    // Once the request has gone out, only the overall timeout still applies.
    QObject::connect(reply, &QNetworkReply::requestSent, connecting, &QTimer::stop);

    // Qt reports a total of -1 while the size is unknown, and that is passed on as it is.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [onProgress = options.onProgress](qint64 received, qint64 total) { onProgress(received, total); });
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (Url::IsFetchable(target.toEncoded().toStdString()) &&
            (target.scheme() == "https" || reply->request().url().scheme() == "http")) {
            emit reply->redirectAllowed();
        } else {
            Abort(reply, "Redirected to an address that is not allowed");
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, onDone = std::move(onDone)] {
        // The reply is still emitting its signal here, so it may only be deleted later, from the
        // event loop.
        reply->deleteLater();
        onDone(ResponseOf(*reply));
    });
}

void NetworkTransport::SetProxy(const QUrl& url) {
    // An empty address restores Qt's default proxy setting. A URL without a port means port 80.
    _manager.setProxy(url.isEmpty()
                          ? QNetworkProxy()
                          : QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), static_cast<quint16>(url.port(80))));
}

} // namespace plinkary
