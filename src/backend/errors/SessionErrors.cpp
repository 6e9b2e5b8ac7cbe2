/*
 * Turns three kinds of backend failure into a recovery or a logout. Each handler tests the reason
 * code first and returns false, with nothing done, when the failure is of another kind. A handler
 * that returns true has only started its work: the dialog, the reconnect and the token refresh are
 * completed through callbacks.
 */
#include "backend/errors/SessionErrors.h"

#include "backend/errors/BrainCloudCode.h"
#include "backend/requests/AccountRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "backend/social/FacebookLoginService.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

constexpr std::array fatalReasonCodes{40356, 40305, 40302, BackendReason::PlayerGone};

// Logout is requested from the dialog's callback, so the session is left alone until that runs.
void TellAndLogOut(UIManager& ui, BrainCloudSystem& system, std::string message) {
    UIManagerExtension::ShowBuiltInDialog(ui,
                                          {.message = std::move(message), .displayIcon = true, .displayButton = true},
                                          {&system, [&system] { system.Request(std::make_shared<Logout>()); }});
}

} // namespace

bool SessionError::RequestFailure(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr&) {
    if (std::ranges::count(fatalReasonCodes, failure.reasonCode) == 0) {
        return false;
    }
    TellAndLogOut(*_uiManager, system, failure.jsonError);
    return true;
}

bool SessionExpired::RequestFailure(BrainCloudSystem& system, const BackendFailure& failure,
                                    const RequestPtr& request) {
    if (failure.reasonCode != BackendReason::SessionExpired) {
        return false;
    }
    // Both lambdas hold the request by shared pointer, which keeps it alive during the reconnect.
    // The outcome then settles it: the same object is issued again or given up.
    system.Request(std::make_shared<Reconnect>())
        ->SetOnSuccess({&system, [&system, request] { system.Reissue(request); }})
        .SetOnFailure({&system, [&system, request] { system.Abandon(*request); }});
    return true;
}

bool FacebookSessionErrorAfterBoot::RequestFailure(BrainCloudSystem& system, const BackendFailure& failure,
                                                   const RequestPtr& request) {
    if (!BrainCloudCode::IsFacebookError(failure.reasonCode)) {
        return false;
    }
    // The logout callback comes first and the reissue second, the reverse of the reconnect above.
    _facebookService->RefreshFacebookToken(
        {&system, [&system, ui = Handle(&*_uiManager)] { TellAndLogOut(*ui, system, "Session Error"); }},
        {&system, [&system, request] { system.Reissue(request); }});
    return true;
}

} // namespace plinkary
