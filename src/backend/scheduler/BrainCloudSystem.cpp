/*
 * Runs batches of requests, one request at a time within a batch. `Request` queues a batch and
 * starts its first request; the outcome reaches `RequestSuccess` or `RequestFailure`, and a
 * coroutine finds the batch again a frame later and advances or ends it. `_listSchedule` holds the
 * batches still running, so a late attempt to advance a batch that has left it does nothing.
 * Failures go to `_caseErrors` first, a set that is replaced once booting is over.
 */
#include "backend/scheduler/BrainCloudSystem.h"

#include "backend/errors/NetworkError.h"
#include "backend/errors/SessionErrors.h"
#include "backend/errors/VersionMismatch.h"
#include "backend/requests/PushRequests.h"
#include "core/startup/Bootstrap.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {

void BrainCloudSystem::Start() {
    StartCoroutine(FollowStartUp());
}

Routine BrainCloudSystem::FollowStartUp() {
    HandlerErrorCaseDuringBoot();
    co_await WaitWhile(Bootstrap::IsBooting);
    HandleErrorCaseAfterBoot();
}

template <class... Cases>
void BrainCloudSystem::InstallErrorCases() {
    // The cases keep the order of the template arguments, and `RequestFailure` asks them in that
    // order until one takes the failure. Clearing first destroys the earlier set.
    _caseErrors.clear();
    (GetContainer().Inject(*_caseErrors.emplace_back(std::make_unique<Cases>())), ...);
}

void BrainCloudSystem::HandlerErrorCaseDuringBoot() {
    InstallErrorCases<NetworkError>();
}

void BrainCloudSystem::HandleErrorCaseAfterBoot() {
    InstallErrorCases<NetworkError, SessionError, SessionExpired, FacebookSessionErrorAfterBoot, VersionMismatch>();
}

SchedulePtr BrainCloudSystem::Request(RequestList requests) {
    if (requests.empty()) {
        throw std::invalid_argument("A batch needs at least one request");
    }
    const auto batch = std::make_shared<ScheduleRequest>(std::move(requests));
    _listSchedule.push_back(batch);
    Request_Internal(batch->NextRequest());
    return batch;
}

void BrainCloudSystem::Request_Internal(const RequestPtr& request) {
    Log::Info("Request: {}", request->ClassName());
    // Must be set before the request is issued: `Reply` and `System()` read it.
    request->_system = this;
    GetContainer().Inject(*request);
    for (const auto& errorCase : _caseErrors) {
        errorCase->OnRequest(*this, request);
    }
    StartCoroutine(Routine_Request(request, 0s));
}

void BrainCloudSystem::Reissue(RequestPtr request, Seconds delay) {
    StartCoroutine(Routine_Request(std::move(request), delay));
}

Routine BrainCloudSystem::Routine_Request(RequestPtr request, Seconds delay) {
    co_await WaitForSeconds(delay);
    request->Request(BrainCloud());
}

void BrainCloudSystem::RequestSuccess(const RequestPtr& request, const std::string& jsonResponse) {
    // Started ahead of the announcement so that the batch has moved on by the time listeners hear
    // of the success.
    StartCoroutine(AdvanceBatch(request));
    StartCoroutine(AnnounceSuccess(request, jsonResponse));
}

bool BrainCloudSystem::RequestFailure(const RequestPtr& request, const BackendFailure& failure) {
    for (const auto& errorCase : _caseErrors) {
        if (errorCase->RequestFailure(*this, failure, request)) {
            return true;
        }
    }
    OnRequestFailure.Emit(*request, failure);
    StartCoroutine(FailBatch(request));
    return false;
}

void BrainCloudSystem::NextRequest(RequestPtr request) {
    StartCoroutine(AdvanceBatch(std::move(request)));
}

void BrainCloudSystem::Abandon(const BrainCloudRequest& request) {
    if (const auto batch = FindBatch(request)) {
        Retire(batch);
    }
}

Routine BrainCloudSystem::AdvanceBatch(RequestPtr request) {
    co_await NextFrame();
    const auto batch = FindBatch(*request);
    // `Abandon` may have retired the batch during the frame's wait.
    if (!batch) {
        co_return;
    }
    // In a batch of two, the first success moves the index from 0 to 1 and starts the second
    // request; the next moves it to 2, where `NextRequest` returns null and the batch ends.
    batch->Sucess(request);
    if (const auto next = batch->NextRequest()) {
        Request_Internal(next);
    } else {
        // Retired before the callback, so `IsOver` is already true there; the local pointer keeps
        // the batch alive.
        Retire(batch);
        batch->OnSucess();
    }
}

Routine BrainCloudSystem::AnnounceSuccess(RequestPtr request, std::string jsonResponse) {
    co_await NextFrame();
    OnRequestSuccess.Emit(*request, jsonResponse);
}

Routine BrainCloudSystem::FailBatch(RequestPtr request) {
    co_await NextFrame();
    if (const auto batch = FindBatch(*request)) {
        Retire(batch);
        batch->OnFailure();
    }
}

SchedulePtr BrainCloudSystem::FindBatch(const BrainCloudRequest& request) const {
    const auto found =
        std::ranges::find_if(_listSchedule, [&](const auto& batch) { return batch->IsContains(request); });
    return found == _listSchedule.end() ? nullptr : *found;
}

void BrainCloudSystem::Retire(const SchedulePtr& batch) {
    batch->_isOver = true;
    std::erase(_listSchedule, batch);
}

void BrainCloudSystem::LogOut() {
    _client->ResetStoredProfileId();
    _client->ResetStoredAnonymousId();
    _client->ResetStoredAuthenticationType();
}

void BrainCloudSystem::RegisterPushService(const std::string& token) {
    // The empty reply means that neither the error cases nor the listeners learn the outcome.
    _client->RegisterPushToken(DevicePushPlatform(), token, {});
}

} // namespace plinkary
