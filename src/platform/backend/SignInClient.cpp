#include "platform/backend/SignInClient.h"

#include "foundation/json/Json.h"
#include "platform/backend/BackendConnection.h"

namespace plinkary {

void SignInClient::SignIn(IdentityKind provider, const std::string& name, const std::string& passphrase,
                          BackendReply reply) {
    _connection.Send("signIn.start", {{"provider", ToString(provider)}, {"name", name}, {"passphrase", passphrase}},
                     std::move(reply));
}

void SignInClient::Refresh(IdentityKind provider, const std::string& token, BackendReply reply) {
    _connection.Send("signIn.refresh", {{"provider", ToString(provider)}, {"token", token}}, std::move(reply));
}

void SignInClient::Revoke(IdentityKind provider, const std::string& token, BackendReply reply) {
    _connection.Send("signIn.revoke", {{"provider", ToString(provider)}, {"token", token}}, std::move(reply));
}

} // namespace plinkary
