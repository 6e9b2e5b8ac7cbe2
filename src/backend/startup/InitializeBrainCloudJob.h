#pragma once

#include "core/jobs/CoroutineJob.h"

namespace plinkary {

class BrainCloudSystem;
class FacebookLoginService;
class GameData;
class IAppleSignIn;
class UIManager;
struct AppleSignInResult;
struct BackendFailure;

/// Brings the backend up. For a logged-in player it holds start-up until the newer of the local and the cloud profile
/// has replaced the other; when that fails for any reason but the network, the game starts on the local one.
class InitializeBrainCloudJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;

    void ProcessReconnect();
    void OnReconnectFailure(const BackendFailure& failure);
    void OnAppleSignIn(const AppleSignInResult& result);
    void ReconnectFailure();
    void OnGetSingletonSuccess(bool applyData, bool isNewUser);
    void OnSuccess();
    void StartOnLocalProfile();

    Inject<GameData> _gameData{this};
    Inject<UIManager> _uiManager{this};
    Inject<BrainCloudSystem> _brainCloudSystem{this};
    Inject<FacebookLoginService> _facebookService{this};
    Inject<IAppleSignIn> _appleSignIn{this};
    bool _isCompleted = false;
};

} // namespace plinkary
