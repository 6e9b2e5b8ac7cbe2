// What floods of sign-ins, sign-ups, and idle or trickling connections cost the other players of a server that listens
// over HTTP. With PLINKARY_SERVER=URL it floods that running server instead of one of its own.

#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "server/Server.h"
#include "server/http/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plinkary::server {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

constexpr int samples = 41;
constexpr int parallelGuesses = 16;
constexpr int halfOpenConnections = 200;
constexpr int tricklingConnections = 1100;
constexpr auto signUpFlood = 1500ms;

std::string RunningServer() {
    const char* address = std::getenv("PLINKARY_SERVER");
    return address ? address : "";
}

class Bench {
public:
    Bench() : _app(RunningServer().empty() ? BackendApp{"bench", "bench"} : BackendApp::FromSettings()) {
        if (RunningServer().empty()) {
            _server.emplace(ServerOptions{.dataFolder = _folder.Path(), .app = _app});
            _listener.emplace(ListenOptions{}, [this](const HttpRequest& request) { return _server->Handle(request); });
            _address = _listener->Address();
        } else {
            _address = RunningServer();
        }
        const Json login = Call("account.authenticateAnonymous",
                                {{"anonymousId", std::string(40, 'a')}, {"createIfMissing", true}}, "");
        _session = JsonString(login["data"], "sessionId");
        Call("signIn.start", {{"provider", "Facebook"}, {"name", "victim"}, {"passphrase", "right"}}, "");
    }

    Json Call(std::string_view operation, const Json& arguments, const std::string& session) {
        const HttpRequest request = BackendProtocol::Request(_app, operation, arguments.dump(), session);
        httplib::Client client(_address);
        client.set_read_timeout(10s);
        client.set_connection_timeout(10s);
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) {
            headers.emplace(name, value);
        }
        const auto response = client.Post(request.url, headers, request.body, "application/json");
        return response ? TryParseJson(response->body).value_or(Json()) : Json();
    }

    /// The median time of an ordinary call by a player who is signed in.
    Milliseconds OrdinaryCall(int count = samples) {
        std::vector<Milliseconds> times;
        for (int sample = 0; sample < count; ++sample) {
            const auto start = std::chrono::steady_clock::now();
            Call("time.read", Json::object(), _session);
            times.emplace_back(std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(20ms);
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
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

    /// New anonymous players, from many threads at once, for a while. Returns how many were made.
    template <class Measure>
    int WhileSigningUp(Measure measure) {
        std::atomic<bool> stop = false;
        std::atomic<int> made = 0;
        std::vector<std::jthread> newcomers;
        for (int thread = 0; thread < parallelGuesses; ++thread) {
            newcomers.emplace_back([&, thread] {
                for (int index = 0; !stop; ++index) {
                    const Json reply =
                        Call("account.authenticateAnonymous",
                             {{"anonymousId", fmt::format("newcomer {} {} {}", thread, index, std::string(32, 'n'))},
                              {"createIfMissing", true}},
                             "");
                    made += reply.value("status", 0) == 200;
                }
            });
        }
        measure();
        stop = true;
        newcomers.clear();
        return made;
    }

    /// Connections that are opened and never send a byte.
    std::vector<int> OpenIdleConnections(int count = halfOpenConnections) {
        const auto port = static_cast<std::uint16_t>(std::stoi(_address.substr(_address.rfind(':') + 1)));
        std::vector<int> sockets;
        for (int index = 0; index < count; ++index) {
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

    /// Connections that send the head of a request a byte a second and never finish it, for as long as `measure` runs.
    /// Returns how many the server had closed by then.
    template <class Measure>
    int WhileTrickling(Measure measure) {
        std::vector<int> sockets = OpenIdleConnections(tricklingConnections);
        std::atomic<bool> stop = false;
        std::jthread trickle([&] {
            while (!stop) {
                for (const int socket : sockets) {
                    ::send(socket, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                }
                for (int tick = 0; tick < 10 && !stop; ++tick) {
                    std::this_thread::sleep_for(100ms);
                }
            }
        });
        measure();
        stop = true;
        trickle.join();
        const int closed = static_cast<int>(std::ranges::count_if(sockets, [](int socket) {
            char byte = 0;
            return ::recv(socket, &byte, 1, MSG_DONTWAIT) == 0 || ::send(socket, "x", 1, MSG_NOSIGNAL) < 0;
        }));
        std::ranges::for_each(sockets, ::close);
        return closed;
    }

private:
    TemporaryFolder _folder;
    BackendApp _app;
    std::optional<Server> _server;
    std::optional<HttpListener> _listener;
    std::string _address;
    std::string _session;
};

void Run() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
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

    Milliseconds signingUp{};
    const auto startOfSignUps = std::chrono::steady_clock::now();
    const int made = bench.WhileSigningUp([&] {
        signingUp = bench.OrdinaryCall();
        std::this_thread::sleep_until(startOfSignUps + signUpFlood);
    });
    fmt::print("server_call_during_sign_ups {:.1f} ms\n", signingUp.count());
    fmt::print("server_sign_ups_from_one_address {} players\n", made);

    Milliseconds trickling{};
    const int closed = bench.WhileTrickling([&] {
        trickling = bench.OrdinaryCall(samples / 4);
        // Long enough for a whole head's deadline to pass.
        std::this_thread::sleep_for(12s);
    });
    fmt::print("server_call_beside_{}_trickling_connections {:.1f} ms\n", tricklingConnections, trickling.count());
    fmt::print("server_trickling_connections_closed {} connections\n", closed);
}

} // namespace
} // namespace plinkary::server

int main() {
    plinkary::server::Run();
}
