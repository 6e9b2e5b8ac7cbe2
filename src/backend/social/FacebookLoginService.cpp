/*
 * Logs the player in to the social network in two steps and copies the result into the local
 * records. `LogIn` takes a snapshot and asks for the login; `OnLoginResult` stores the credential
 * and calls `LoadProfile`; `OnProfileResult` adds the name, and `CheckLoadComplete` updates
 * `UserProfile` and answers the caller. `_requestCount` and `_onCompleted` belong to the login
 * under way, while `_beforeLogin` outlives it for `UndoLogin`. Refreshing and revoking the token
 * are separate calls with callbacks of their own.
 */
#include "backend/social/FacebookLoginService.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/localization/ITextSource.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "foundation/Settings.h"
#include "foundation/json/Json.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

/// A text member of the raw result; empty when there is none.
std::string Field(const SocialResult& result, std::string_view key) {
    // Text that does not parse is handled like a result without the member, so callers need only
    // test for an empty string.
    return JsonString(TryParseJson(result.rawResult).value_or(Json()), key);
}

// A cancelled result is not counted here; `RefreshFacebookToken` tests for it separately.
bool HasFailed(const SocialResult& result) {
    return !result.error.empty() || result.rawResult.empty();
}

/// Empty for a login that has succeeded.
std::string DescribeFailure(const std::optional<SocialResult>& login) {
    if (!login) {
        return "Login failed: unknown reason";
    }
    if (!login->error.empty()) {
        return "Login error: " + login->error;
    }
    if (login->cancelled) {
        return "Login canceled";
    }
    if (login->rawResult.empty()) {
        return "Login failed: empty response";
    }
    if (Field(*login, "user_id").empty() || Field(*login, "access_token").empty()) {
        return "Login failed : No profile found , please restart game and try again!";
    }
    return {};
}

} // namespace

std::string FacebookLoginService::GetFacebookAvatarUrl(std::string_view facebookId) {
    return fmt::format("https://{}/{}/picture?type=large", Settings::Get("socialGraphHost"), PercentEncode(facebookId));
}

std::string FacebookLoginService::ShortenName(std::string_view name) {
    const auto words = Split(name, ' ', SplitOptions::RemoveEmpty);
    if (words.size() < 2) {
        return Trim(name);
    }
    std::size_t start = 0;
    // Takes a whole code point, not a byte, so an initial outside ASCII stays valid UTF-8: "Blue
    // Été Day" gives "Blue É.".
    return Trim(fmt::format("{} {}.", words[0], ToUtf8(NextCodePoint(words[1], start))));
}

void FacebookLoginService::LogIn(Callback<bool> callback) {
    _onCompleted = std::move(callback);
    // Goes from 1 to 0 in `OnLoginResult`, back to 1 in `LoadProfile` and to 0 in
    // `OnProfileResult`, after which `CheckLoadComplete` can finish.
    _requestCount = 1;
    // Copies both records before the login can change them; each call replaces the earlier
    // snapshot.
    _beforeLogin.emplace(*_gameData->GetProfileData<UserProfile>()->profile,
                         *_gameData->GetProfileData<UserFacebookProfile>());
    _network->LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                       {this, &FacebookLoginService::OnLoginResult});
}

void FacebookLoginService::OnLoginResult(const std::optional<SocialResult>& result) {
    --_requestCount;
    if (std::string failure = DescribeFailure(result); !failure.empty()) {
        FailLogin(std::move(failure));
        return;
    }
    _gameEvent->Track(GameEvent::Common::Login_Facebook_Success);
    const auto social = _gameData->GetProfileData<UserFacebookProfile>();
    social->user_id = Field(*result, "user_id");
    social->access_token = Field(*result, "access_token");
    social->avatar = GetFacebookAvatarUrl(social->user_id);
    // Saved before the profile is asked for, so the credential is kept even if that second step
    // fails.
    social->Save();
    LoadProfile();
}

void FacebookLoginService::FailLogin(std::string message) {
    UIManagerExtension::ShowBuiltInDialog(*_uiManager, {.title = _localization->GetText("Setting.facebook_login"),
                                                        .message = std::move(message),
                                                        .displayButton = true,
                                                        .iconHeaderName = "fb"});
    _onCompleted(false);
}

void FacebookLoginService::LoadProfile() {
    ++_requestCount;
    _network->Graph("/me", GraphMethod::Get, {this, &FacebookLoginService::OnProfileResult});
}

void FacebookLoginService::OnProfileResult(const SocialResult& result) {
    --_requestCount;
    if (HasFailed(result)) {
        Log::Error("Can not load profile: {}", result.error);
    } else {
        const auto social = _gameData->GetProfileData<UserFacebookProfile>();
        social->name = ShortenName(Field(result, "name"));
        social->Save();
        Log::Info(social->name);
    }
    CheckLoadComplete();
}

void FacebookLoginService::CheckLoadComplete() {
    if (_requestCount > 0) {
        return;
    }
    const auto social = _gameData->GetProfileData<UserFacebookProfile>();
    const bool complete = !social->name.empty() && !social->avatar.empty();
    if (complete) {
        _gameData->GetProfileData<UserProfile>()->LogginFb(social->name, social->avatar, social->user_id);
    }
    _onCompleted(complete);
}

void FacebookLoginService::UndoLogin() {
    if (!_beforeLogin) {
        return;
    }
    // Empties `_beforeLogin` as it is read, so a second `UndoLogin` without a new login changes
    // nothing.
    const auto [profile, credential] = *std::exchange(_beforeLogin, std::nullopt);
    const auto social = _gameData->GetProfileData<UserFacebookProfile>();
    *social = credential;
    social->Save();

    const auto user = _gameData->GetProfileData<UserProfile>();
    user->Loggin(profile.name, profile.avatar, profile.authName, profile.socialId);
    // Not among the arguments of `Loggin`, so it is put back separately before the save.
    user->profile->AvatarImageId = profile.AvatarImageId;
    user->Save();
    Logout();
}

void FacebookLoginService::RefreshFacebookToken(Callback<> failed, Callback<> success) {
    const auto onResult = [this, failed, success](const SocialResult& result) {
        const auto social = _gameData->GetProfileData<UserFacebookProfile>();
        // The id must match the stored one, or a token of another account would be written into
        // this player's record.
        if (HasFailed(result) || result.cancelled || !_network->IsLoggedIn() ||
            Field(result, "user_id") != social->user_id) {
            failed();
            return;
        }
        // Set before `success` runs, so the callback can read the new token from the record.
        social->access_token = Field(result, "access_token");
        success();
    };
    _network->RefreshCurrentAccessToken({this, onResult});
}

void FacebookLoginService::RevokeAccessToken(Callback<> failed, Callback<> success) {
    const auto onResult = [failed, success](const SocialResult& result) {
        if (HasFailed(result)) {
            Log::Error("Can not Revoke AccessToken: {}", result.error);
            failed();
        } else {
            Log::Info("Revoke AccessToken Success: {}", result.rawResult);
            success();
        }
    };
    _network->Graph("/me/permissions", GraphMethod::Delete, {this, onResult});
}

void FacebookLoginService::Logout() {
    // Ends the network's session only; the credential in `UserFacebookProfile` stays.
    if (_network->IsLoggedIn()) {
        _network->LogOut();
    }
}

void FacebookLoginService::Reset() {
    _requestCount = 0;
    // `_beforeLogin` is left alone, so `UndoLogin` can still restore the records after a reset.
    _onCompleted = {};
}

} // namespace plinkary
