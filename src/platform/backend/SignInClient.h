#pragma once

#include "foundation/net/BackendProtocol.h"
#include "platform/backend/BackendReply.h"

#include <string>

namespace plinkary {

class BackendConnection;

/// Reaches the accounts behind the stand-in social and Apple sign-in sheets. It needs no session.
///
/// `SignIn` and `Refresh` give {userId, name, token}.
class SignInClient {
public:
    explicit SignInClient(BackendConnection& connection) : _connection(connection) {}

    /// A new name opens an account with that passphrase; a known one fails with `WrongPassphrase` unless it fits.
    void SignIn(IdentityKind provider, const std::string& name, const std::string& passphrase, BackendReply reply);
    /// Gives a token, even a lapsed one, a new lease of life. Fails for a revoked token.
    void Refresh(IdentityKind provider, const std::string& token, BackendReply reply);
    void Revoke(IdentityKind provider, const std::string& token, BackendReply reply);

private:
    BackendConnection& _connection;
};

} // namespace plinkary
