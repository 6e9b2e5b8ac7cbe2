#pragma once

#include "foundation/net/BackendProtocol.h"
#include "foundation/net/HttpMessage.h"

#include <memory>
#include <string>
#include <string_view>

namespace plinkary::server {

class Dispatcher;
class SignInLimits;
struct Call;

/// Stands in for the social network and for Apple: a name and a passphrase give a user id and a token.
void AddSignInOperations(Dispatcher& dispatcher, std::shared_ptr<SignInLimits> limits);

/// Counts an account about to be made from the call's address, or refuses it as a sign-in is refused.
void CountSignUp(SignInLimits& limits, const Call& call);

/// Reads the argument "provider".
IdentityKind ReadProvider(const Call& call);
/// Returns the argument "userId", provided that the argument "token" is a live token of that very user.
std::string VerifySignedInUser(const Call& call, IdentityKind provider);

/// Answers "<user id>/picture" with a portrait whose colour follows from the id.
HttpResponse ServeSocialPicture(const HttpRequest& request, std::string_view path);

} // namespace plinkary::server
