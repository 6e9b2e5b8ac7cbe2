#pragma once

#include "backend/scheduler/ICaseError.h"
#include "backend/scheduler/ScheduleRequest.h"
#include "engine/scene/Component.h"

namespace plinkary {

/// Runs backend requests in batches, lets the error cases see each failure first, and tells the listeners.
///
///     _brainCloud->Request(std::make_shared<UpdateName>(name))->SetOnSuccess({this, &Settings::OnRenamed});
///
/// A request is issued a frame after it starts. It handles its reply at once; its batch moves on a frame later.
class BrainCloudSystem final : public Component {
public:
    static constexpr char ACL_PRIVATE_OWNER[] = R"({"other":0})";
    static constexpr char ACL_READ_ONLY[] = R"({"other":1})";
    static constexpr char KEY_PROFILE[] = "profile";
    static constexpr char KEY_SUMMARY[] = "summary";
    static constexpr char KEY_INVENTORY_DELTA[] = "inventory_delta";
    static constexpr char KEY_MULTIPLAYER_VERSION[] = "multiplayer_version";
    static constexpr char GLOBAL_LEADERBOARD_ID[] = "GlobalHighScore";
    static constexpr char GLOBAL_TIME_TRIAL_LEADERBOARD_ID[] = "GlobalTimeTrialHighScore";
    static constexpr char GLOBAL_TIME_TRIAL_NEW_LEADERBOARD_ID[] = "GlobalTimeTrialHighScoreNew";

    /// Starts a batch of at least one request.
    SchedulePtr Request(RequestList requests);
    template <std::derived_from<BrainCloudRequest>... Requests>
    SchedulePtr Request(std::shared_ptr<Requests>... requests) {
        return Request(RequestList{std::move(requests)...});
    }

    /// The client itself, for calls that need neither a batch nor the error cases.
    IBackendClient& BrainCloud() const { return *_client; }
    /// Makes the client forget who was logged in.
    void LogOut();
    void RegisterPushService(const std::string& token);

    // For requests and error cases.

    /// Issues a started request again; a frame from now at the earliest.
    void Reissue(RequestPtr request, Seconds delay = 0s);
    /// Moves the batch on, for a request that finds nothing to do. No listener hears of it.
    void NextRequest(RequestPtr request);
    /// Ends the request's batch without calling back.
    void Abandon(const BrainCloudRequest& request);

    void HandlerErrorCaseDuringBoot();
    void HandleErrorCaseAfterBoot();

    /// With the reply, a frame after it arrived and after the batch has moved on.
    Signal<const BrainCloudRequest&, const std::string&> OnRequestSuccess;
    /// At once, unless an error case took the failure.
    Signal<const BrainCloudRequest&, const BackendFailure&> OnRequestFailure;

private:
    friend class BrainCloudRequest;

    void Start() override;
    Routine FollowStartUp();
    template <class... Cases>
    void InstallErrorCases();

    void Request_Internal(const RequestPtr& request);
    Routine Routine_Request(RequestPtr request, Seconds delay);
    void RequestSuccess(const RequestPtr& request, const std::string& jsonResponse);
    /// True when an error case took the failure.
    bool RequestFailure(const RequestPtr& request, const BackendFailure& failure);
    Routine AdvanceBatch(RequestPtr request);
    Routine AnnounceSuccess(RequestPtr request, std::string jsonResponse);
    Routine FailBatch(RequestPtr request);
    SchedulePtr FindBatch(const BrainCloudRequest& request) const;
    void Retire(const SchedulePtr& batch);

    Inject<IBackendClient> _client{this};
    std::vector<SchedulePtr> _listSchedule;
    std::vector<std::unique_ptr<ICaseError>> _caseErrors;
};

} // namespace plinkary
