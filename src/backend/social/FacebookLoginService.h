#pragma once

#include "core/player/AccountRecords.h"
#include "core/player/Profile.h"
#include "engine/scene/Component.h"
#include "platform/signin/ISocialNetwork.h"

namespace plinkary {

class GameData;
class GameEventManager;
class ITextSource;
class UIManager;

/// The game's front to the social network: logs in, keeps the credential in `UserFacebookProfile` and refreshes it.
class FacebookLoginService final : public Component {
public:
    static std::string GetFacebookAvatarUrl(std::string_view facebookId);
    /// "Blue Sky Day" becomes "Blue S.".
    static std::string ShortenName(std::string_view name);

    /// True means that the local profile now has the social name, picture and login kind. A login that fails or is
    /// cancelled says so in a dialog. A second call takes the place of the first.
    void LogIn(Callback<bool> callback);
    /// Puts the stored credential and the profile back as they were before the last `LogIn`.
    void UndoLogin();

    /// A refreshed token is stored, but not saved.
    void RefreshFacebookToken(Callback<> failed, Callback<> success);
    void RevokeAccessToken(Callback<> failed, Callback<> success);
    void Logout();
    /// Forgets the login under way.
    void Reset();

private:
    void OnLoginResult(const std::optional<SocialResult>& result);
    void FailLogin(std::string message);
    void LoadProfile();
    void OnProfileResult(const SocialResult& result);
    void CheckLoadComplete();

    Inject<ISocialNetwork> _network{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Inject<ITextSource> _localization{this};
    Inject<GameEventManager> _gameEvent{this};

    Callback<bool> _onCompleted;
    /// The answers that the login under way still waits for.
    int _requestCount = 0;
    std::optional<std::pair<Profile, UserFacebookProfile>> _beforeLogin;
};

} // namespace plinkary
