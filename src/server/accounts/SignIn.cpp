#include "server/accounts/SignIn.h"

#include "foundation/crypto/Digest.h"
#include "foundation/crypto/Tokens.h"
#include "server/accounts/Secrets.h"
#include "server/dispatch/Dispatcher.h"
#include "server/http/Router.h"

#include <fmt/format.h>

#include <array>
#include <numeric>

namespace plinkary::server {
namespace {

constexpr std::chrono::days tokenLife{60};

Refusal BadToken(IdentityKind provider) {
    return {403, provider == IdentityKind::Apple ? BackendReason::BadAppleToken : BackendReason::BadSocialToken,
            "The sign-in token is not valid"};
}

Json Describe(const Json& user, const std::string& token) {
    return {{"userId", user["id"]}, {"name", user["name"]}, {"token", token}};
}

Json FindOrCreateUser(const Call& call, IdentityKind provider) {
    const std::string name = call.arguments.NonEmptyText("name");
    const std::string passphrase = call.arguments.NonEmptyText("passphrase");
    Json user =
        call.database.Row("SELECT * FROM sign_in_users WHERE provider = ? AND name = ?", {ToString(provider), name});
    if (user.is_null()) {
        const std::string salt = RandomToken();
        return call.database.Row("INSERT INTO sign_in_users VALUES (?, ?, ?, ?, ?) RETURNING id, name",
                                 {NewGuid(), ToString(provider), name, salt, HashPassphrase(passphrase, salt)});
    }
    if (!ConstantTimeEquals(HashPassphrase(passphrase, TextOf(user["salt"])), TextOf(user["passphrase_hash"]))) {
        throw Refusal(403, BackendReason::WrongPassphrase, "This name has another passphrase");
    }
    return user;
}

/// The user to whom the argument "token" was given, whether or not it has lapsed since.
Json FindTokenHolder(const Call& call, IdentityKind provider) {
    Json user = call.database.Row("SELECT id, name, expires_at > ? AS live "
                                  "FROM sign_in_tokens JOIN sign_in_users ON id = user_id "
                                  "WHERE digest = ? AND provider = ?",
                                  {call.now, Digest(call.arguments.Text("token")), ToString(provider)});
    if (user.is_null()) {
        throw BadToken(provider);
    }
    return user;
}

Json SignIn(Call& call) {
    const Json user = FindOrCreateUser(call, ReadProvider(call));
    const std::string token = RandomToken();
    call.database.Execute("INSERT INTO sign_in_tokens VALUES (?, ?, ?)",
                          {Digest(token), TextOf(user["id"]), call.now + tokenLife});
    return Describe(user, token);
}

// The token itself stays the same, because the game does not save a refreshed one at once.
Json Refresh(Call& call) {
    const Json user = FindTokenHolder(call, ReadProvider(call));
    const std::string token = call.arguments.Text("token");
    call.database.Execute("UPDATE sign_in_tokens SET expires_at = ? WHERE digest = ?",
                          {call.now + tokenLife, Digest(token)});
    return Describe(user, token);
}

void Revoke(Call& call) {
    const Json user = FindTokenHolder(call, ReadProvider(call));
    call.database.Execute("DELETE FROM sign_in_tokens WHERE user_id = ?", {TextOf(user["id"])});
}

} // namespace

void AddSignInOperations(Dispatcher& dispatcher) {
    dispatcher.Add("signIn.start", SignIn, Access::Anybody);
    dispatcher.Add("signIn.refresh", Refresh, Access::Anybody);
    dispatcher.Add("signIn.revoke", Revoke, Access::Anybody);
}

IdentityKind ReadProvider(const Call& call) {
    const std::string name = call.arguments.Text("provider");
    for (const IdentityKind provider : {IdentityKind::Facebook, IdentityKind::Apple}) {
        if (name == ToString(provider)) {
            return provider;
        }
    }
    throw Refusal::Malformed("There is no such sign-in provider");
}

std::string VerifySignedInUser(const Call& call, IdentityKind provider) {
    std::string userId = call.arguments.Text("userId");
    const Json holder = FindTokenHolder(call, provider);
    if (holder["id"] != userId || holder["live"] == 0) {
        throw BadToken(provider);
    }
    return userId;
}

HttpResponse ServeSocialPicture(const HttpRequest&, std::string_view path) {
    constexpr std::array colours{"#4B3FD9", "#00B1F0", "#F58B6E", "#76C391", "#FFC145"};
    constexpr std::string_view portrait = R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">
<rect width="256" height="256" fill="{}"/>
<circle cx="128" cy="100" r="48" fill="#FBF7F0"/>
<ellipse cx="128" cy="256" rx="92" ry="96" fill="#FBF7F0"/>
</svg>)";
    if (!path.ends_with("/picture")) {
        return RespondNotFound();
    }
    const auto checksum = std::accumulate(path.begin(), path.end(), std::size_t{0});
    return Respond(200, "image/svg+xml", fmt::format(portrait, colours[checksum % colours.size()]));
}

} // namespace plinkary::server
