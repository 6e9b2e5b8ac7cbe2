/*
 * Builds the signed calls that go to the backend and the text of its refusals. A request is
 * assembled around its body, then signed with the app's secret over the operation and that body,
 * so neither may change afterwards without signing again.
 */
#include "foundation/net/BackendProtocol.h"

#include "foundation/Settings.h"
#include "foundation/crypto/Digest.h"
#include "foundation/json/Json.h"

#include <fmt/format.h>

namespace plinkary {

BackendApp BackendApp::FromSettings() {
    return {Settings::Get("backendAppId"), Settings::Get("backendAppSecret")};
}

std::string BackendProtocol::Sign(std::string_view appSecret, std::string_view operation, std::string_view body) {
    // The newline marks where the operation ends; without it, "ab" with "c" would sign the same
    // text as "a" with "bc".
    return ToHex(HmacSha256(appSecret, fmt::format("{}\n{}", operation, body)));
}

HttpRequest BackendProtocol::Request(const BackendApp& app, std::string_view operation, std::string body,
                                     std::string sessionId) {
    HttpRequest request{
        .method = "POST", .url = fmt::format("{}/{}", dispatcherPath, operation), .body = std::move(body)};
    request.headers.Set("Content-Type", "application/json");
    request.headers.Set(appIdHeader, app.id);
    // Signs request.body because `body` has already been moved from.
    request.headers.Set(signatureHeader, Sign(app.secret, operation, request.body));
    if (!sessionId.empty()) {
        request.headers.Set(sessionHeader, std::move(sessionId));
    }
    return request;
}

std::string BackendProtocol::ErrorText(int status, int reasonCode, std::string_view message) {
    return DumpJson({{"status", status}, {"reason_code", reasonCode}, {"status_message", message}});
}

std::string_view ToString(IdentityKind kind) {
    switch (kind) {
    case IdentityKind::Anonymous:
        return "Anonymous";
    case IdentityKind::Facebook:
        return "Facebook";
    case IdentityKind::Apple:
        return "Apple";
    }
    // Reached just for a value outside the enum, which yields an empty name.
    return {};
}

} // namespace plinkary
