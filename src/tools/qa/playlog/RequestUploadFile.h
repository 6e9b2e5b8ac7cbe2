/*
 * Carries the description of one local file to the backend client and turns the client's answer
 * into a signal. Listeners should be connected before the request is handed over, since the
 * signals fire when the answer comes.
 */
#pragma once

#include "backend/scheduler/BrainCloudRequest.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {

/// Puts a local file among the player's files at the backend.
class RequestUploadFile final : public BrainCloudRequest {
public:
    explicit RequestUploadFile(FileUpload upload) : _upload(std::move(upload)) {}

    const FileUpload& Upload() const { return _upload; }

    Signal<> OnSuccess;
    Signal<const BackendFailure&> OnFailure;

private:
    void Request(IBackendClient& client) override { client.UploadFile(_upload, Reply()); }
    // The reply's text is dropped, so listeners learn that the upload worked and nothing more.
    void Success(const std::string&) override { OnSuccess.Emit(); }
    void Failure(const BackendFailure& failure) override { OnFailure.Emit(failure); }

    FileUpload _upload;
};

} // namespace plinkary
