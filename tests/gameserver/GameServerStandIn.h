#pragma once

#include "engine/Engine.h"
#include "foundation/Promise.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/time/DateTime.h"
#include "gameserver/errors/NightloomError.h"
#include "gameserver/network/Response.h"
#include "server/FaultInjector.h"
#include "server/Server.h"

#include <gtest/gtest.h>

#include <optional>

namespace plinkary {

/// How a promise ended: its value, or its error.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<NightloomError> error;

    int Code() const { return error ? error->code : 0; }
};

/// The game server inside this process, answering for the game's address, with an engine that runs the library.
class GameServerStandIn : public testing::Test {
protected:
    GameServerStandIn();
    ~GameServerStandIn() override;

    /// Runs frames until the promise has settled, for at most a minute of game time.
    template <class T>
    Outcome<T> Await(const Promise<T>& promise) {
        Outcome<T> outcome;
        bool settled = false;
        const Owner waiting;
        promise.Done({&waiting,
                      [&](const T& value) {
                          outcome.value = value;
                          settled = true;
                      }},
                     {&waiting, [&](const std::exception& error) {
                          const auto* known = dynamic_cast<const NightloomError*>(&error);
                          outcome.error = known ? *known : NightloomError(-2, error.what());
                          settled = true;
                      }});
        for (int frame = 0; !settled && frame < 3600; ++frame) {
            engine.Step(1s / 60.0);
        }
        EXPECT_TRUE(settled) << "The promise never settled";
        return outcome;
    }

    /// Boots the library as a tool's start-up would, then starts the game service with the game's own deployment.
    Outcome<Response> StartGameService(const Json& manifest);
    /// Starts the user service too.
    Outcome<Response> StartUserService();
    /// A sign-in of the stand-in social network: a live Facebook token of `name`.
    std::string FacebookToken(const std::string& name) const;
    /// What the server answers to a request that the test builds itself.
    HttpResponse Send(HttpRequest request) const { return _server->Handle(request); }

    /// Every request that reached the server's address, and the game time at which it came.
    struct Seen {
        Seconds at;
        HttpRequest request;
    };
    std::vector<Seen> Seen(std::string_view pathPart) const;

    Engine engine;
    TemporaryFolder folder;
    std::shared_ptr<server::FaultInjector> faults;
    DateTime now{2025, 3, 1, 12, 0, 0, DateTimeKind::Utc};

private:
    std::shared_ptr<server::Server> _server;
    std::vector<struct Seen> _seen;
};

/// The manifest node of the user service that the tests use.
Json UserServiceNode();

} // namespace plinkary
