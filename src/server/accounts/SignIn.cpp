/*
 * Signs users in by provider, name and passphrase, and hands out tokens that can be refreshed,
 * revoked and checked. Signing in takes three steps: LookUpSalt counts the attempt and picks a
 * salt, HashWithSalt hashes the passphrase, and SignIn stores or compares the hash and adds a
 * token. The salt and hash travel between the steps in the plan and in the call's prepared value.
 * The database holds only a token's digest, so a token is found by digesting it again.
 */
#include "server/accounts/SignIn.h"

#include "foundation/crypto/Digest.h"
#include "foundation/crypto/Tokens.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/SignInLimits.h"
#include "server/dispatch/Dispatcher.h"
#include "server/http/Router.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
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

/// Names are told apart without regard to case, as the database compares them.
std::string LimitKey(const Call& call, IdentityKind provider) {
    // The provider is part of the key, so the same name under two providers has two separate
    // counts.
    std::string key = fmt::format("{}/{}", ToString(provider), call.arguments.NonEmptyText("name"));
    // The unsigned char matters: std::tolower is undefined for the negative values that a plain
    // char can have in non-ASCII names.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

// Gives null when the name is new under this provider, which the callers take as a sign-up.
Json FindUser(const Call& call, IdentityKind provider) {
    return call.database.Row("SELECT * FROM sign_in_users WHERE provider = ? AND name = ?",
                             {ToString(provider), call.arguments.NonEmptyText("name")});
}

/// Under the lock: the salt to hash the passphrase with, provided that the name may try once more.
Json LookUpSalt(SignInLimits& limits, const Call& call) {
    const IdentityKind provider = ReadProvider(call);
    // Called only for its checks: a missing or empty passphrase is refused here, before any
    // attempt is counted.
    call.arguments.NonEmptyText("passphrase");
    const Json user = FindUser(call, provider);
    if (user.is_null()) {
        // This count, like the one below, lives in memory, so it stays although the transaction
        // around this step is undone.
        CountSignUp(limits, call);
    }
    if (!limits.TryBegin(LimitKey(call, provider), call.peer, call.now)) {
        throw Refusal(429, BackendReason::TooManyAttempts, "Too many sign-ins have failed; try again later");
    }
    // A new name gets a fresh salt, which FindOrCreateUser later stores beside the hash made from
    // it.
    return {{"salt", user.is_null() ? RandomToken() : user["salt"].get<std::string>()}};
}

/// Outside the lock, because it is slow on purpose.
Json HashWithSalt(const Call& call, const Json& plan) {
    const std::string salt = plan["salt"];
    // The salt goes along with the hash so that FindOrCreateUser can tell which salt the hash was
    // made with.
    return {{"salt", salt}, {"hash", HashPassphrase(call.arguments.NonEmptyText("passphrase"), salt)}};
}

Json FindOrCreateUser(SignInLimits& limits, const Call& call, IdentityKind provider) {
    const std::string& salt = call.prepared["salt"].get_ref<const std::string&>();
    const std::string& hash = call.prepared["hash"].get_ref<const std::string&>();
    // Looked up again, because the lock was free during the hashing and another call may have
    // created the name meanwhile.
    Json user = FindUser(call, provider);
    if (user.is_null()) {
        user = call.database.Row("INSERT INTO sign_in_users VALUES (?, ?, ?, ?, ?) RETURNING id, name",
                                 {NewGuid(), ToString(provider), call.arguments.NonEmptyText("name"), salt, hash});
    } else if (TextOf(user["salt"]) != salt || !ConstantTimeEquals(hash, TextOf(user["passphrase_hash"]))) {
        // Also reached when two calls sign up the same new name at once. Each has its own random
        // salt; the first to get the lock inserts the user, and the second finds a stored salt
        // that is not its own, so its hash cannot be compared.
        throw Refusal(403, BackendReason::WrongPassphrase, "This name has another passphrase");
    }
    // A wrong passphrase throws before this line, so its attempt stays counted.
    limits.Succeeded(LimitKey(call, provider), call.peer);
    return user;
}

/// The user to whom the argument "token" was given, whether or not it has lapsed since.
Json FindTokenHolder(const Call& call, IdentityKind provider) {
    // The expiry comes back as the column live instead of filtering the row, so that each caller
    // decides: Refresh and Revoke ignore it, VerifySignedInUser insists on it.
    Json user = call.database.Row("SELECT id, name, expires_at > ? AS live "
                                  "FROM sign_in_tokens JOIN sign_in_users ON id = user_id "
                                  "WHERE digest = ? AND provider = ?",
                                  {call.now, Digest(call.arguments.Text("token")), ToString(provider)});
    if (user.is_null()) {
        throw BadToken(provider);
    }
    return user;
}

Json SignIn(SignInLimits& limits, Call& call) {
    const Json user = FindOrCreateUser(limits, call, ReadProvider(call));
    const std::string token = RandomToken();
    // Earlier tokens are left alone, so one user can hold several live tokens at a time.
    call.database.Execute("INSERT INTO sign_in_tokens VALUES (?, ?, ?)",
                          {Digest(token), TextOf(user["id"]), call.now + tokenLife});
    return Describe(user, token);
}

// The token itself stays the same, because the game does not save a refreshed one at once.
Json Refresh(Call& call) {
    const Json user = FindTokenHolder(call, ReadProvider(call));
    const std::string token = call.arguments.Text("token");
    // The new life counts from now, not from the old expiry: a token refreshed on day 50 lasts
    // until day 110.
    call.database.Execute("UPDATE sign_in_tokens SET expires_at = ? WHERE digest = ?",
                          {call.now + tokenLife, Digest(token)});
    return Describe(user, token);
}

void Revoke(Call& call) {
    const Json user = FindTokenHolder(call, ReadProvider(call));
    // The given token only identifies the user; all of that user's tokens go, not just this one.
    call.database.Execute("DELETE FROM sign_in_tokens WHERE user_id = ?", {TextOf(user["id"])});
}

} // namespace

void AddSignInOperations(Dispatcher& dispatcher, std::shared_ptr<SignInLimits> limits) {
    // Both lambdas share ownership of the same limits, so the attempt counted in the first step is
    // the one that SignIn takes back.
    dispatcher.Add("signIn.start", [limits](Call& call) { return SignIn(*limits, call); }, Access::Anybody,
                   {.look = [limits](Call& call) { return LookUpSalt(*limits, call); }, .work = HashWithSalt});
    dispatcher.Add("signIn.refresh", Refresh, Access::Anybody);
    dispatcher.Add("signIn.revoke", Revoke, Access::Anybody);
}

void CountSignUp(SignInLimits& limits, const Call& call) {
    if (!limits.TrySignUp(call.peer, call.now)) {
        throw Refusal(429, BackendReason::TooManyAttempts,
                      "Too many accounts have been made from here; try again later");
    }
}

IdentityKind ReadProvider(const Call& call) {
    const std::string name = call.arguments.Text("provider");
    // The comparison is exact, case included, against the same text that is stored in the provider
    // column.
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
    // An unknown token, another user's token and a lapsed one all end in the same refusal, so the
    // reply does not tell which it was.
    if (holder["id"] != userId || holder["live"] == 0) {
        throw BadToken(provider);
    }
    return userId;
}

HttpResponse ServeSocialPicture(const HttpRequest&, std::string_view path) {
    constexpr std::array colours{"#4B3FD9", "#00B1F0", "#F58B6E", "#76C391", "#FFC145"};
    // The text is a format string: its one pair of braces takes the colour, and any other brace
    // added to the SVG would have to be doubled.
    constexpr std::string_view portrait = R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">
<rect width="256" height="256" fill="{}"/>
<circle cx="128" cy="100" r="48" fill="#FBF7F0"/>
<ellipse cx="128" cy="256" rx="92" ry="96" fill="#FBF7F0"/>
</svg>)";
    if (!path.ends_with("/picture")) {
        return RespondNotFound();
    }
    // Adds up the character codes, so a path gets the same colour each time. For "a/picture" the
    // sum is 97 + 811 = 908, and 908 % 5 = 3 picks "#76C391".
    const auto checksum = std::accumulate(path.begin(), path.end(), std::size_t{0});
    return Respond(200, "image/svg+xml", fmt::format(portrait, colours[checksum % colours.size()]));
}

} // namespace plinkary::server
