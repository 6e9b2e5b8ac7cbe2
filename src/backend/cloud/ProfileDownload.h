#pragma once

#include "backend/requests/Replies.h"
#include "backend/scheduler/BrainCloudRequest.h"

namespace plinkary {

class GameData;

/// A cloud copy holds no credentials, so one taken from the cloud gets this device's sign-in tokens (those of the
/// same users) and push token.
void KeepDeviceCredentials(ProfileData& local, ProfileData& cloud);

/// Reads "profile". An unreadable reply is a failure: taking it for a new player would overwrite the cloud copy.
class CloudProfileRead : public BrainCloudRequest {
protected:
    void Request(IBackendClient& client) final;
    bool Read(const std::string& jsonResponse) final;

    bool IsCloudNewer() const;
    /// Replaces the local records, in memory and on disk.
    void Adopt();

    Inject<GameData> _gameData{this};
    /// Null when the account has none.
    std::shared_ptr<ProfileData> _cloudProfile;
    int _cloudVersion = 0;
};

/// Adopts the cloud copy when it is newer than the local one.
class GetSingleton final : public CloudProfileRead {
public:
    /// Takes `applyData`, true when the cloud copy was adopted, and `isNewUser`, true when there is none.
    Signal<bool, bool> OnSuccess;
    Signal<> OnFailure;

private:
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure&) override { OnFailure.Emit(); }
    void KeepSocialToken();
    void ReportAdoption();
};

/// Takes back from the cloud copy the records that came back fresh from damaged files. It goes before an upload,
/// which would otherwise spread the loss; a failure stops that upload.
class RestoreLostRecords final : public CloudProfileRead {
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure&) override {}
};

/// The local profile and that of a linked account, which belong to different players.
struct ProfileConflict {
    std::shared_ptr<ProfileData> local;
    std::shared_ptr<ProfileData> cloud;
    int cloudVersion = 0;
};

/// Compares the cloud copy of an account that is being linked with the local profile.
class GetSingletonAndCheckForConflict final : public CloudProfileRead {
public:
    /// The account has no cloud copy.
    Signal<> OnAccountCreated;
    Signal<const ProfileConflict&> OnAccountConflicted;
    /// Both are the same player's. True when the cloud copy was newer and has been adopted.
    Signal<bool> OnSuccess;
    Signal<> OnFailed;

private:
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure&) override { OnFailed.Emit(); }
};

/// Reads "inventory_delta" and applies each version of it once.
class GetSingletonInventoryDelta final : public NotifyingRequest {
    void Request(IBackendClient& client) override;
    bool Read(const std::string& jsonResponse) override;
    void Success(const std::string& jsonResponse) override;

    Inject<GameData> _gameData{this};
    std::shared_ptr<BC_Response_Update_Inventory_Delta_Entity> _response;
};

/// Reads any player's "summary".
class GetSingletonSummary final : public BrainCloudRequest {
public:
    explicit GetSingletonSummary(std::string profileId) : _profileId(std::move(profileId)) {}

    /// The profile has the id that was asked for, whatever the summary claims.
    Signal<const std::shared_ptr<ProfileData>&> OnSuccess;
    Signal<const std::string&> OnFailure;

private:
    void Request(IBackendClient& client) override;
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure& failure) override { OnFailure.Emit(failure.jsonError); }

    std::string _profileId;
};

} // namespace plinkary
