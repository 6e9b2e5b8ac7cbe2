/*
 * Sends requests through HttpClient to a small real server on the loopback address, and to hosts
 * that are mounted or routed inside the process. Qt's event loop carries the network traffic, and
 * an engine step then hands the reply to the waiting routine or callback. Tests cover headers and
 * bodies, the cache, refused addresses, offline use and replies that come after their owner is
 * gone.
 */
#include "engine/net/HttpClient.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"

#include <QCoreApplication>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace plinkary {
namespace {

using testing::HasSubstr;

/// A real server on a free port of this machine.
class LocalServer {
public:
    LocalServer() {
        // Each connection serves one request, so an idle one does not keep a server thread busy.
        _server.set_keep_alive_max_count(1);
        _server.Post("/echo", [](const auto& request, auto& response) {
            response.status = 418;
            response.set_header("X-Seen", request.get_header_value("X-Sent"));
            response.set_content(request.body, "text/plain");
        });
        // The body is the number of requests that reached the server, so a repeated number means
        // that the reply came from the cache.
        _server.Get("/count", [this](const auto&, auto& response) {
            response.set_header("Cache-Control", "max-age=600");
            response.set_content(std::to_string(++_hits), "text/plain");
        });
        _server.Get("/go",
                    [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
        // The handler blocks until the destructor sets the promise. A shared future is used
        // because a promise hands out its future once, while the handler may be called again.
        _server.Get("/hang", [ended = _end.get_future().share()](const auto&, auto&) { ended.wait(); });
        // The reply announces 100 bytes, sends four and then breaks off, which gives the client an
        // incomplete body.
        _server.Get("/cut", [](const auto&, auto& response) {
            response.set_content_provider(100, "text/plain",
                                          [](auto, auto, httplib::DataSink& sink) { return !sink.write("half", 4); });
        });
        // The port is bound before the thread starts, so the address is known by the time the
        // constructor returns.
        url = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Waiting here matters for short tests too, since stopping has an effect only on a server
        // that is running.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LocalServer() {
        // Hanging handlers are released before the server stops; otherwise the listening thread
        // would wait for them and could not be joined.
        _end.set_value();
        _server.stop();
    }

    std::string url;

private:
    httplib::Server _server;
    std::promise<void> _end;
    std::atomic<int> _hits = 0;
    // Declared last and so destroyed first: the thread is joined while the server object it uses
    // still exists.
    std::jthread _thread;
};

struct HttpClientTest : testing::Test, Owner {
    /// Like the virtual clock: no frame runs until the request is over.
    HttpResponse Fetch(HttpRequest request, HttpOptions options = {}) {
        std::optional<HttpResponse> response;
        // The routine writes to local variables through references, so Settle has to finish the
        // exchange before this method returns.
        StartRoutine(this, [&]() -> Routine { response = co_await HttpClient::Get().Fetch(request, options); });
        Settle();
        return response.value();
    }

    void Settle() {
        // Waiting for events blocks until something happens instead of spinning. The single step
        // after the loop delivers the reply.
        while (engine.HasRealWork()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        engine.Step(16ms);
    }

    // The server is declared before the engine and so outlives it, even when a request is still
    // open at the end of a test.
    LocalServer server;
    Engine engine;
};

TEST_F(HttpClientTest, CarriesHeadersAndBodiesBothWaysWhateverTheStatus) {
    // The explicit length keeps the zero byte, so the body has three bytes and a client that
    // treated it as C text would lose some.
    HttpRequest request{.method = "POST", .url = server.url + "/echo", .body = std::string("a\0b", 3)};
    request.headers.Set("X-Sent", "yes");
    std::int64_t received = 0;
    const HttpResponse response =
        Fetch(request, {.onProgress = {this, [&](std::int64_t bytes, std::int64_t) { received = bytes; }}});

    // An error status is still a response that arrived, with its body and headers. Header names
    // are matched without regard to case.
    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.body, request.body);
    EXPECT_EQ(response.headers.Get("x-seen"), "yes");
    EXPECT_EQ(received, 3);
}

TEST_F(HttpClientTest, FollowsRedirectsAndUsesTheCacheOnlyWhenAsked) {
    EXPECT_EQ(Fetch({.url = server.url + "/go?to=/count"}).body, "1");
    // The count rises to 2, so the earlier reply was not stored for later use. The next request
    // repeats 2 from the cache, and the last one bypasses it and gets 3.
    EXPECT_EQ(Fetch({.url = server.url + "/count"}, {.useCache = true}).body, "2");
    EXPECT_EQ(Fetch({.url = server.url + "/count"}, {.useCache = true}).body, "2");
    EXPECT_EQ(Fetch({.url = server.url + "/count"}).body, "3");
}

TEST_F(HttpClientTest, RefusedAddressesAndBrokenExchangesGiveNoResponse) {
    // Besides bad schemes and unreachable hosts, the list holds a body that breaks off and an
    // allowed address that redirects to a file. Each must give an error text and no response.
    for (const std::string& url : std::vector<std::string>{
             "", "file:///etc/passwd", "qrc:/qml/Plinkary/qmldir", "http://example.invalid/", "http://127.0.0.1:1/",
             server.url + "/cut", server.url + "/go?to=file:///etc/passwd"}) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_FALSE(response.Arrived()) << url;
        EXPECT_NE(response.error, "") << url;
    }
    // The target of a redirect is checked as well, not just the address first asked for.
    EXPECT_THAT(Fetch({.url = server.url + "/go?to=http://example.invalid/"}).error, HasSubstr("not allowed"));
    EXPECT_THAT(Fetch({.url = server.url + "/hang"}, {.timeout = 50ms}).error, HasSubstr("timed out"));
}

TEST_F(HttpClientTest, AMountedHostAnswersOnALaterFrameUnlessOffline) {
    int handled = 0;
    HttpClient::Get().Mount("game.invalid", [&](const HttpRequest& request) {
        ++handled;
        return HttpResponse{.status = 200, .body = std::string(request.Path())};
    });
    HttpClient::Get().Send({.url = "https://game.invalid/"}, nullptr);
    // Send returns before the handler has run. The following Fetch lets both requests through,
    // which makes two calls in all.
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(Fetch({.url = "https://game.invalid/time?x=1"}).body, "/time");

    // Being offline also cuts off mounted hosts, so the count stays at 2.
    Device::Get().SetOnline(false);
    EXPECT_FALSE(Fetch({.url = "https://game.invalid/time"}).Arrived());
    EXPECT_EQ(handled, 2);
}

TEST_F(HttpClientTest, AReservedNameThatNothingServesFailsWithoutALookup) {
    std::optional<HttpResponse> response;
    HttpClient::Get().Send({.url = "https://plinkary.invalid/content/reachability.txt"},
                           {this, [&](const HttpResponse& answer) { response = answer; }});
    // The failure is known without network work, but it still reaches the callback through the
    // later step.
    EXPECT_FALSE(engine.HasRealWork()) << "Nothing went to the resolver";
    Settle();
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->error, "Host plinkary.invalid not found");
}

TEST_F(HttpClientTest, ARoutedHostIsServedFromAnotherAddress) {
    HttpClient::Get().Route("game.invalid", server.url + "/");
    // The relative redirect must stay on the routed address, or the count could not come back.
    EXPECT_EQ(Fetch({.url = "https://game.invalid/go?to=/count"}).body, "1");
}

TEST_F(HttpClientTest, AReplyOutlivingItsOwnerOrTheEngineGoesUnheard) {
    const auto fail = [] { ADD_FAILURE(); };
    auto owner = std::make_unique<Owner>();
    HttpClient::Get().Send({.url = server.url + "/count"}, {owner.get(), fail});
    // The owner goes while the request is under way, so the reply arrives with nobody to hear it.
    owner.reset();
    Settle();
    // This request never gets an answer during the test. The fixture then tears down the engine
    // with it still open, and the callback must stay silent.
    HttpClient::Get().Send({.url = server.url + "/hang"}, {this, fail}, {.useCache = true});
    QCoreApplication::processEvents();
}

} // namespace
} // namespace plinkary
