// What floods of sign-ins and of idle connections cost the other players of a server that listens over HTTP.

#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "server/Server.h"
#include "server/http/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plinkary::server {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

constexpr int samples = 41;
constexpr int parallelGuesses = 16;
constexpr int halfOpenConnections = 200;
const BackendApp app{"bench", "bench"};

class Bench {
public:
    Bench()
        : _server({.dataFolder = _folder.Path(), .app = app}),
          _listener({}, [this](const HttpRequest& request) { return _server.Handle(request); }) {
        const Json login = Call("account.authenticateAnonymous",
                                {{"anonymousId", std::string(40, 'a')}, {"createIfMissing", true}}, "");
        _session = JsonString(login["data"], "sessionId");
        Call("signIn.start", {{"provider", "Facebook"}, {"name", "victim"}, {"passphrase", "right"}}, "");
    }

    Json Call(std::string_view operation, const Json& arguments, const std::string& session) {
        const HttpRequest request = BackendProtocol::Request(app, operation, arguments.dump(), session);
        httplib::Client client(_listener.Address());
        client.set_read_timeout(30s);
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) {
            headers.emplace(name, value);
        }
        const auto response = client.Post(request.url, headers, request.body, "application/json");
        return response ? TryParseJson(response->body).value_or(Json()) : Json();
    }

    /// The median time of an ordinary call by a player who is signed in.
    Milliseconds OrdinaryCall() {
        std::vector<Milliseconds> times;
        for (int sample = 0; sample < samples; ++sample) {
            const auto start = std::chrono::steady_clock::now();
            Call("time.read", Json::object(), _session);
            times.emplace_back(std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(20ms);
        }
        std::ranges::sort(times);
        return times[samples / 2];
    }

    /// Wrong guesses, from many threads at once, for as long as `measure` runs. Returns how many were weighed.
    template <class Measure>
    int WhileGuessing(Measure measure) {
        std::atomic<bool> stop = false;
        std::atomic<int> weighed = 0;
        std::vector<std::jthread> guessers;
        for (int thread = 0; thread < parallelGuesses; ++thread) {
            guessers.emplace_back([&, thread] {
                for (int guess = 0; !stop; ++guess) {
                    const Json reply = Call("signIn.start",
                                            {{"provider", "Facebook"},
                                             {"name", "victim"},
                                             {"passphrase", fmt::format("guess {} {}", thread, guess)}},
                                            "");
                    weighed += reply.value("reason_code", 0) == BackendReason::WrongPassphrase;
                }
            });
        }
        measure();
        stop = true;
        guessers.clear();
        return weighed;
    }

    /// Connections that are opened and never send a byte.
    std::vector<int> OpenIdleConnections() {
        const auto port =
            static_cast<std::uint16_t>(std::stoi(_listener.Address().substr(_listener.Address().rfind(':') + 1)));
        std::vector<int> sockets;
        for (int index = 0; index < halfOpenConnections; ++index) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                sockets.push_back(socket);
            } else {
                ::close(socket);
            }
        }
        // Long enough for the server to have handed each one a thread.
        std::this_thread::sleep_for(100ms);
        return sockets;
    }

private:
    TemporaryFolder _folder;
    Server _server;
    HttpListener _listener;
    std::string _session;
};

void Run() {
    Bench bench;
    const Milliseconds quiet = bench.OrdinaryCall();
    fmt::print("server_call_quiet {:.1f} ms\n", quiet.count());

    Milliseconds guessing{};
    const int weighed = bench.WhileGuessing([&] { guessing = bench.OrdinaryCall(); });
    fmt::print("server_call_during_{}_parallel_guesses {:.1f} ms\n", parallelGuesses, guessing.count());
    fmt::print("server_guesses_weighed {} guesses\n", weighed);

    const std::vector<int> idle = bench.OpenIdleConnections();
    const auto start = std::chrono::steady_clock::now();
    bench.Call("time.read", Json::object(), "");
    const Milliseconds first = std::chrono::steady_clock::now() - start;
    const Milliseconds during = bench.OrdinaryCall();
    fmt::print("server_first_call_beside_{}_idle_connections {:.1f} ms\n", idle.size(), first.count());
    fmt::print("server_call_beside_idle_connections {:.1f} ms\n", during.count());
    std::ranges::for_each(idle, ::close);
}

} // namespace
} // namespace plinkary::server

int main() {
    plinkary::server::Run();
}
