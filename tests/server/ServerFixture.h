#pragma once

#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "server/Server.h"

#include <gtest/gtest.h>

#include <optional>

namespace plinkary::server {

inline const BackendApp testApp{"test-app", "test-secret"};

/// The reason code of a refusal; 0 for a success.
int Reason(const Json& reply);

/// Somebody who talks to the backend.
struct Caller {
    HttpHandler transport;
    BackendApp app = testApp;
    std::string session;
    std::string id;

    /// The whole reply, or null when none arrived.
    Json Try(std::string_view operation, const Json& arguments = Json::object()) const;
    /// The `data` of a call that must succeed.
    Json Do(std::string_view operation, const Json& arguments = Json::object()) const;

    /// Authenticates with an anonymous id made from `device`.
    Json LogIn(const std::string& device);
    /// Returns {provider, userId, token, createIfMissing}.
    Json SignIn(const std::string& name, const std::string& provider = "Facebook") const;
    Json Store(const std::string& type, const Json& data, int version = -1) const;
    Json Challenge(const Caller& opponent, const Json& summary = Json::object()) const;
};

/// The arguments that submit `summary` as the next turn of `match`.
Json Turn(const Json& match, const Json& summary = Json::object());

/// A server with a clock that stands still, and three players who are logged in.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();

    void Restart();
    Caller Stranger();
    Caller Guest(const std::string& name);
    /// Every row of every table.
    Json Dump() const;

    TemporaryFolder folder;
    Instant now{std::chrono::sys_days(std::chrono::year(2025) / 3 / 1)};
    std::optional<Server> server;
    Caller ann, bob, eve;
};

} // namespace plinkary::server
