#pragma once

#include "backend/scheduler/ICaseError.h"

namespace plinkary {

class FacebookLoginService;
class UIManager;

/// The backend no longer knows this player: shows its error, then logs out.
class SessionError final : public ICaseError {
public:
    bool RequestFailure(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr& request) override;

private:
    Inject<UIManager> _uiManager{this};
};

/// The session has lapsed: reconnects silently and issues the request again.
class SessionExpired final : public ICaseError {
public:
    bool RequestFailure(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr& request) override;
};

/// The social token was refused: refreshes it and issues the request again, or else logs out.
class FacebookSessionErrorAfterBoot final : public ICaseError {
public:
    bool RequestFailure(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr& request) override;

private:
    Inject<UIManager> _uiManager{this};
    Inject<FacebookLoginService> _facebookService{this};
};

} // namespace plinkary
