#pragma once

#include "engine/Object.h"
#include "platform/backend/BackendReply.h"

#include <memory>
#include <string>
#include <vector>

namespace plinkary {

class BrainCloudSystem;
class IBackendClient;

/// What happens to a request that cannot reach the backend. Flags; the lowest one that applies wins.
namespace BrainCloudErrorOption {
inline constexpr unsigned NONE = 0;
inline constexpr unsigned RETRY_THREE_TIMES_SILENT = 1;
inline constexpr unsigned OPEN_DIALOG_ERROR_RETRY = 2;
inline constexpr unsigned OPEN_DIALOG_ERROR_RETRY_OR_CANCLE = 4;
} // namespace BrainCloudErrorOption

/// Why a request failed.
struct BackendFailure {
    int status = 0;
    /// A `BackendReason`.
    int reasonCode = 0;
    std::string jsonError;
};

/// One operation of the backend. Make it with `std::make_shared`, connect to its signals and hand it to
/// `BrainCloudSystem::Request`, which keeps it alive until its batch is over.
class BrainCloudRequest : public Object, public std::enable_shared_from_this<BrainCloudRequest> {
public:
    /// For listeners that hear of every request.
    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    std::string ClassName() const;

    /// Issues exactly one operation, with `Reply()` for its outcome.
    virtual void Request(IBackendClient& client) = 0;
    /// Turns a failure that no error case took into the request's own signals.
    virtual void Failure(const BackendFailure& /*failure*/) {}

    unsigned option = BrainCloudErrorOption::OPEN_DIALOG_ERROR_RETRY;
    /// Raised after the request's own handling.
    Signal<const std::string&> OnSuccessEvent;
    Signal<const BackendFailure&> OnFailureEvent;

protected:
    /// Parses the reply and keeps what `Success` needs. False fails the request with `UnreadableReply`.
    virtual bool Read(const std::string& /*jsonResponse*/) { return true; }
    virtual void Success(const std::string& /*jsonResponse*/) {}

    /// Routes the outcome through the scheduler and its error cases.
    BackendReply Reply();
    void EventSuccess(const std::string& jsonResponse);
    void EventFailure(const BackendFailure& failure);

    /// The scheduler that started this request.
    BrainCloudSystem& System() const { return *_system; }

private:
    friend class BrainCloudSystem;

    Handle<BrainCloudSystem> _system;
};

/// A request whose listeners only hear whether it went through.
class NotifyingRequest : public BrainCloudRequest {
public:
    Signal<> OnSuccess;
    Signal<> OnFailure;

protected:
    void Success(const std::string& /*jsonResponse*/) override { OnSuccess.Emit(); }
    void Failure(const BackendFailure& /*failure*/) override { OnFailure.Emit(); }
};

using RequestPtr = std::shared_ptr<BrainCloudRequest>;
using RequestList = std::vector<RequestPtr>;

} // namespace plinkary
