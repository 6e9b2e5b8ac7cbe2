/*
 * Decides what becomes of a failed request: a silent retry after a delay, a dialog, or false to
 * leave the failure to the caller. The request's options choose among these, with silent retries
 * tried first. Retry counts are kept for each request, and requests that fail under an open dialog
 * share it.
 */
#include "backend/errors/NetworkError.h"

#include "backend/scheduler/BrainCloudSystem.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

#include <array>
#include <utility>

namespace plinkary {
namespace {

constexpr std::array<Seconds, 3> retryNetworkErrors{2s, 3s, 5s};
constexpr char checkConnection[] = "Please check your internet connection and try again";

} // namespace

bool NetworkError::RequestFailure(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr& request) {
    using namespace BrainCloudErrorOption;
    // Any failure other than the network's drops the options, so it is never retried here and the
    // answer is false.
    const unsigned option = failure.status == backendNetworkFailure ? request->option : NONE;
    if ((option & RETRY_THREE_TIMES_SILENT) && RetrySilently(system, request)) {
        return true;
    }
    // Forgetting the count gives a request reissued from a dialog its full set of silent retries
    // again.
    _countRetry.erase(request);
    if (option & OPEN_DIALOG_ERROR_RETRY) {
        RetryAfterDialog(system, request);
        return true;
    }
    if (option & OPEN_DIALOG_ERROR_RETRY_OR_CANCLE) {
        AskWhetherToRetry(system, failure, request);
        return true;
    }
    return false;
}

bool NetworkError::RetrySilently(BrainCloudSystem& system, const RequestPtr& request) {
    std::size_t& count = _countRetry[request];
    if (count >= retryNetworkErrors.size()) {
        return false;
    }
    // The first three failures wait 2, 3 and 5 seconds. The fourth finds the count at 3 and falls
    // through to the dialogs.
    system.Reissue(request, retryNetworkErrors[count++]);
    return true;
}

// Requests that fail while the dialog is open wait for the same OK: one dialog for each would stack.
void NetworkError::RetryAfterDialog(BrainCloudSystem& system, const RequestPtr& request) {
    if (const auto open = _openDialog.lock(); open && !open->closed) {
        open->requests.push_back(request);
        return;
    }
    UIManager& ui = *_uiManager;
    // The loading cover is taken away for the dialog and put back after OK, when the requests are
    // running again.
    const bool wasCovered = ui.LoadingShowing();
    if (wasCovered) {
        ui.HideLoading();
    }
    const auto waiters = std::make_shared<DialogWaiters>(DialogWaiters{.requests = {request}});
    _openDialog = waiters;
    const auto retry = [&system, ui = Handle(&ui), waiters, wasCovered] {
        // Marked closed before reissuing, so a request that fails again at once opens a new dialog
        // instead of joining one that has been answered. Emptying the list first also keeps the
        // loop from walking a vector that changes.
        waiters->closed = true;
        for (const RequestPtr& waiting : std::exchange(waiters->requests, {})) {
            system.Reissue(waiting);
        }
        if (wasCovered) {
            ui->ShowLoading();
        }
    };
    UIManagerExtension::ShowBuiltInDialog(
        ui, {.title = "Error", .message = checkConnection, .displayIcon = true, .displayButton = true},
        {&system, retry});
}

void NetworkError::AskWhetherToRetry(BrainCloudSystem& system, const BackendFailure& failure,
                                     const RequestPtr& request) {
    const auto retry = [&system, request] { system.Reissue(request); };
    // The failure is captured by value, as the reference would not outlive this call while the
    // dialog waits for an answer.
    const auto giveUp = [&system, request, failure] {
        system.Abandon(*request);
        request->Failure(failure);
    };
    _uiManager
        ->Show<StandardConfirmDialog>(
            StandardConfirm::MakeYesNo("Network Error", checkConnection, {&system, retry}, {&system, giveUp}))
        ->SetAnalyticName("NetworkErrorDialog");
}

} // namespace plinkary
