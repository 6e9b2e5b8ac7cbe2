#pragma once

#include "foundation/net/BackendProtocol.h"
#include "foundation/net/HttpMessage.h"

#include <string>
#include <string_view>

namespace plinkary::server {

class Dispatcher;
struct Call;

/// Stands in for the social network and for Apple: a name and a passphrase give a user id and a token.
void AddSignInOperations(Dispatcher& dispatcher);

/// Reads the argument "provider".
IdentityKind ReadProvider(const Call& call);
/// Returns the argument "userId", provided that the argument "token" is a live token of that very user.
std::string VerifySignedInUser(const Call& call, IdentityKind provider);

/// Answers "<user id>/picture" with a portrait whose colour follows from the id.
HttpResponse ServeSocialPicture(const HttpRequest& request, std::string_view path);

} // namespace plinkary::server
