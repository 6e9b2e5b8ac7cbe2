#pragma once

#include "backend/scheduler/BrainCloudRequest.h"

namespace plinkary {

class FacebookLoginService;
class GameData;

/// Authenticates, creating the player when need be, and gives the local profile its id.
class Login final : public BrainCloudRequest {
public:
    /// An anonymous login needs neither a user id nor a token.
    explicit Login(IdentityKind authenticationType, std::string userId = {}, std::string token = {})
        : _authenticationType(authenticationType), _userId(std::move(userId)), _token(std::move(token)) {}

    Signal<> OnSuccess;
    Signal<const BackendFailure&> OnFailure;

private:
    void Request(IBackendClient& client) override;
    bool Read(const std::string& jsonResponse) override;
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure& failure) override { OnFailure.Emit(failure); }

    Inject<GameData> _gameData{this};
    IdentityKind _authenticationType;
    std::string _userId;
    std::string _token;
    std::string _playerId;
};

/// Authenticates with the stored identity: the social one, else Apple's, else the anonymous one.
class Reconnect final : public NotifyingRequest {
    void Request(IBackendClient& client) override;

    Inject<GameData> _gameData{this};
};

/// Wipes the account from this device and reboots. It never calls back.
class Logout final : public BrainCloudRequest {
    void Request(IBackendClient& client) override;
};

/// Asks whether a social identity has a player. If it has, the session is that player's from then on.
class CheckAccountExist final : public BrainCloudRequest {
public:
    CheckAccountExist(std::string fbId, std::string fbToken) : _fbId(std::move(fbId)), _fbToken(std::move(fbToken)) {}

    Signal<> OnAccountExist;
    Signal<> OnAccountNotExist;
    /// The question stays open.
    Signal<> OnFailed;

private:
    void Request(IBackendClient& client) override;
    void Success(const std::string&) override { OnAccountExist.Emit(); }
    void Failure(const BackendFailure& failure) override;

    std::string _fbId;
    std::string _fbToken;
};

/// Gives the logged-in player a social identity.
class AttachFacebookAccount final : public BrainCloudRequest {
public:
    AttachFacebookAccount(std::string fbUserId, std::string fbToken)
        : _fbUserId(std::move(fbUserId)), _fbToken(std::move(fbToken)) {}

    Signal<> OnSuccess;
    Signal<> OnAccountConflict;
    /// With the reason code and a message.
    Signal<int, const std::string&> OnFailed;

private:
    void Request(IBackendClient& client) override;
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure& failure) override;

    Inject<GameData> _gameData{this};
    std::string _fbUserId;
    std::string _fbToken;
};

/// Deletes the player at the backend, then wipes this device and reboots. A failure is only logged: no error case,
/// listener or batch callback hears of the outcome.
class DeleteAccount final : public BrainCloudRequest {
    void Request(IBackendClient& client) override;
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure& failure) override;

    Inject<FacebookLoginService> _facebookService{this};
};

} // namespace plinkary
