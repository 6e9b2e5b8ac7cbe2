/*
 * Plays a social network on top of a sign-in prompt, a client for the server and the credential
 * store. The current user lives in that store and is read anew for each query, so no field here
 * can disagree with it. A login or a refresh ends in Admit, which stores the user and returns
 * their credential as JSON, and LogOut deletes the same three keys. Answers that need neither
 * prompt nor server go through AnswerLater, so that they come after the call has returned.
 */
#include "platform/signin/StandInSocialNetwork.h"

#include "engine/storage/Preferences.h"
#include "foundation/json/Json.h"
#include "platform/backend/SignInClient.h"
#include "platform/signin/ISignInPrompt.h"

namespace plinkary {
namespace {

constexpr char userIdKey[] = "social.userId";
constexpr char nameKey[] = "social.name";
constexpr char tokenKey[] = "social.token";

SignedInUser CurrentUser() {
    const CredentialStore& store = CredentialStore::Get();
    return {store.GetString(userIdKey), store.GetString(nameKey), store.GetString(tokenKey)};
}

/// Makes the user the current one and describes their credential.
SocialResult Admit(const SignedInUser& user) {
    CredentialStore& store = CredentialStore::Get();
    store.SetString(userIdKey, user.userId);
    store.SetString(nameKey, user.name);
    store.SetString(tokenKey, user.token);
    return {.rawResult = DumpJson({{"user_id", user.userId}, {"access_token", user.token}})};
}

// Fits the caller's callback to the client's failure signature: the two numbers are dropped and
// the error text is passed on. The new callback has the same owner as the one it wraps.
Callback<int, int, const std::string&> ReportError(const Callback<const SocialResult&>& onResult) {
    return {onResult.GetOwner(),
            [onResult](int, int, const std::string& jsonError) { onResult({.error = jsonError}); }};
}

} // namespace

void StandInSocialNetwork::Initialize(Callback<> onDone) {
    // The flag is set before the callback, which may therefore rely on IsInitialized.
    After(0s, [this, onDone] {
        _initialized = true;
        onDone();
    });
}

bool StandInSocialNetwork::IsLoggedIn() const {
    // The token alone decides; the id and the name are not looked at.
    return !CurrentUser().token.empty();
}

void StandInSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                    Callback<const std::optional<SocialResult>&> onResult) {
    const auto report = [onResult](const std::optional<SignedInUser>& user) {
        // Giving up is reported as a cancelled result without an error text, not as an empty
        // optional.
        onResult(user ? Admit(*user) : SocialResult{.cancelled = true});
    };
    _prompt->Ask(IdentityKind::Facebook, {this, report});
}

void StandInSocialNetwork::RefreshCurrentAccessToken(Callback<const SocialResult&> onResult) {
    const auto report = [onResult](const std::string& jsonResponse) {
        // A reply without a user id or a token gives an error and leaves the stored user
        // untouched.
        const auto user = SignedInUser::FromReply(jsonResponse);
        onResult(user ? Admit(*user) : SocialResult{.error = "The reply cannot be read"});
    };
    _client->Refresh(IdentityKind::Facebook, CurrentUser().token, {{this, report}, ReportError(onResult)});
}

void StandInSocialNetwork::LogOut() {
    for (const char* key : {userIdKey, nameKey, tokenKey}) {
        CredentialStore::Get().DeleteKey(key);
    }
}

void StandInSocialNetwork::Graph(const std::string& path, GraphMethod method, Callback<const SocialResult&> onResult) {
    const SignedInUser user = CurrentUser();
    if (!IsLoggedIn()) {
        AnswerLater(onResult, {.error = "Nobody is logged in"});
    } else if (path == "/me" && method == GraphMethod::Get) {
        AnswerLater(onResult, {.rawResult = DumpJson({{"id", user.userId}, {"name", user.name}})});
    } else if (path == "/me/permissions" && method == GraphMethod::Delete) {
        // The server's reply is passed on as it came. The stored user stays after a revocation;
        // LogOut is what removes it.
        const auto report = [onResult](const std::string& jsonResponse) { onResult({.rawResult = jsonResponse}); };
        _client->Revoke(IdentityKind::Facebook, user.token, {{this, report}, ReportError(onResult)});
    } else {
        AnswerLater(onResult, {.error = "There is no such path"});
    }
}

void StandInSocialNetwork::AnswerLater(Callback<const SocialResult&> onResult, SocialResult result) {
    After(0s, [onResult = std::move(onResult), result = std::move(result)] { onResult(result); });
}

} // namespace plinkary
