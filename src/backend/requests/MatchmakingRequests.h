#pragma once

#include "backend/requests/PlayerRequests.h"

namespace plinkary {

/// Lets other players find this one.
class EnableMatchMaking final : public BrainCloudRequest {
    void Request(IBackendClient& client) override;
};

/// What the two searches for opponents share.
class OpponentSearch : public BrainCloudRequest {
protected:
    static constexpr int rangeDelta = 100;
    static constexpr char nobodyFound[] = "Not found friend";

    bool Read(const std::string& jsonResponse) final;
    const std::vector<std::shared_ptr<Profile>>& Found() const { return _found; }

private:
    std::vector<std::shared_ptr<Profile>> _found;
};

/// Looks for opponents who have all the given attributes. A network failure is reported, not retried.
class FindPlayersUsingFilter final : public OpponentSearch {
public:
    static constexpr int NumberFindingOpponent = 3;
    static constexpr int ReasonOpponentNotFound = 69;

    explicit FindPlayersUsingFilter(PlayerAttributes attributes);

    /// Never empty.
    Signal<const std::vector<std::shared_ptr<Profile>>&> onFindMatchComplete;
    /// With the error's text and its reason code.
    Signal<const std::string&, int> onFindMatchFailed;

private:
    void Request(IBackendClient& client) override;
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure& failure) override;

    PlayerAttributes _attributes;
};

/// Looks for any one opponent.
class FindPlayer final : public OpponentSearch {
public:
    Signal<const std::shared_ptr<Profile>&> onFindMatchComplete;
    Signal<const std::string&> onFindMatchFailed;

private:
    void Request(IBackendClient& client) override;
    void Success(const std::string& jsonResponse) override;
    void Failure(const BackendFailure& failure) override { onFindMatchFailed.Emit(failure.jsonError); }
};

} // namespace plinkary
