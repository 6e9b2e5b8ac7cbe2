/*
 * Runs an HttpListener on loopback TCP and checks its deadlines, its cap on connections per
 * address, its limit on sign-ups and its reading of HTTP. Listen puts the listener in front of the
 * fixture's server, and From makes a caller whose requests go through Exchange, which opens a
 * Peer, writes the request and reads until the server closes. Tests that need unfinished or odd
 * input write to a Peer directly. Listen has to run before the first request, because the port
 * comes from the running listener.
 */
#include "server/ServerFixture.h"
#include "server/accounts/SignInLimits.h"
#include "server/http/HttpListener.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plinkary::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// A socket from a chosen loopback address, which answers each read within a generous time or reports the end.
class Peer {
public:
    Peer(const std::string& address, const std::string& from = "127.0.0.1")
        : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 20, .tv_usec = 0};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        bind(_socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
        sockaddr_in target{.sin_family = AF_INET,
                           .sin_port =
                               htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))))};
        inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
        _connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
    }
    ~Peer() { ::close(_socket); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would
        // otherwise end the test process. A partial write counts as a failure too.
        return _connected && ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// Whatever arrives until the server closes the connection, or until nothing has come for a long while.
    std::string ReadToEnd() const {
        std::string received;
        std::array<char, 4096> chunk{};
        // Zero is an orderly close and a negative size a timeout or reset. Both end the loop, so
        // the caller cannot tell them apart.
        for (ssize_t size = 0; (size = ::recv(_socket, chunk.data(), chunk.size(), 0)) > 0;) {
            received.append(chunk.data(), static_cast<std::size_t>(size));
        }
        return received;
    }

    /// True when the server closed the connection, rather than leaving it open for the whole patience of a read.
    bool IsClosed() const {
        char byte = 0;
        const ssize_t size = ::recv(_socket, &byte, 1, 0);
        // A reset also counts as closed, while EAGAIN means that the 20 seconds ran out with the
        // connection still open.
        return size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int _socket;
    bool _connected = false;
};

/// One request on a connection of its own, as HTTP/1.1 puts it on the wire.
HttpResponse Exchange(const std::string& address, const HttpRequest& request, const std::string& from = "127.0.0.1") {
    // Asking for a close lets ReadToEnd finish with the reply; on a connection kept open it would
    // go on waiting.
    std::string text = fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Length: {}\r\n",
                                   request.method, request.url, request.body.size());
    for (const auto& [name, value] : request.headers) {
        text += name + ": " + value + "\r\n";
    }
    const Peer peer(address, from);
    peer.Send(text + "\r\n" + request.body);
    const std::string reply = peer.ReadToEnd();
    const auto bodyAt = reply.find("\r\n\r\n");
    // The status code ends at the twelfth character, after the nine of "HTTP/1.1 " and three
    // digits, so the parsing below needs at least that many.
    if (reply.size() < 12 || bodyAt == std::string::npos) {
        return {};
    }
    return {.status = std::stoi(reply.substr(9, 3)), .body = reply.substr(bodyAt + 4)};
}

class ListenerTest : public ServerFixture {
protected:
    void Listen(const ConnectionLimits& limits) {
        listener.emplace(ListenOptions{.limits = limits},
                         [this](const HttpRequest& request) { return server->Handle(request); });
    }

    /// Ann, from that address.
    Caller From(const std::string& address) {
        Caller caller = ann;
        caller.transport = [this, address](const HttpRequest& request) {
            return Exchange(listener->Address(), request, address);
        };
        return caller;
    }

    // Destroyed before the members of the base class, whose server its handler calls.
    std::optional<HttpListener> listener;
};

// Pauses of 10 ms stay far below the idle limit of 10 s, so the deadlines of 300 ms are what ends
// these connections. The 5000 single bytes would need at least 50 s.
TEST_F(ListenerTest, ARequestThatTricklesInIsCutOffAtItsDeadline) {
    Listen({.head = 300ms, .body = 300ms, .idle = 10s});
    const std::string head = "POST /dispatcherv2/time.read HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\n\r\n";
    for (const std::string& sent : {std::string(5000, 'h'), head + std::string(5000, 'b')}) {
        const Peer peer(listener->Address());
        // The first text is exactly 5000 bytes and trickles from its start, as a head without a
        // line end. The second is longer, so its real head goes out at once and just the body
        // trickles.
        const std::size_t start = sent.size() > 5000 ? head.size() : 0;
        ASSERT_TRUE(peer.Send(sent.substr(0, start)));
        // A byte at a time and never silent for long, until the server gives up on it.
        std::size_t at = start;
        while (at < sent.size() && peer.Send(sent.substr(at, 1))) {
            ++at;
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_LT(at, sent.size()) << (start ? "body" : "head");
        EXPECT_TRUE(peer.IsClosed());
    }
    EXPECT_EQ(From("127.0.0.1").Try("time.read")["status"], 200);
}

TEST_F(ListenerTest, ConnectionsBeyondTheCapOfAnAddressAreClosedWhileOtherAddressesAreServed) {
    // Limits of 60 s outlast the 20 s that IsClosed may wait, so no held connection times out and
    // frees its place during that check.
    Listen({.head = 60s, .idle = 60s, .perAddress = 4});
    std::vector<std::unique_ptr<Peer>> held;
    for (int index = 0; index < 4; ++index) {
        held.push_back(std::make_unique<Peer>(listener->Address()));
    }
    const Peer oneTooMany(listener->Address());
    EXPECT_TRUE(oneTooMany.IsClosed());
    EXPECT_EQ(From("127.0.0.2").Try("time.read")["status"], 200);

    held.pop_back();
    // The server learns of the close when it next reads, which may come after the next connection.
    Json reply;
    for (int attempt = 0; attempt < 100 && reply.is_null(); ++attempt) {
        reply = From("127.0.0.1").Try("time.read");
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(reply["status"], 200);
}

// One subscriber is given a whole IPv6 /64, so its addresses count together, or the caps would hold nobody back.
TEST(AddressGroupTest, AnIPv6NetworkCountsAsOneAddress) {
    // The first four groups are the 64 bits of the network, so 2001:db8:1:2::1 falls together with
    // 2001:db8:1:2:aaaa:bbbb:cccc:dddd but not with 2001:db8:1:3::1. An IPv4 address in its mapped
    // IPv6 form counts as the plain one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::1"},
        {"", ""},
    };
    for (const auto& [address, group] : cases) {
        EXPECT_EQ(AddressGroup(address), group) << address;
    }
}

TEST_F(ListenerTest, SignUpsFromOneAddressAreLimitedAsSignInsAre) {
    Listen({});
    Caller guest = From("127.0.0.1");
    // Uses up the allowance of new players for 127.0.0.1. It has to be at least four, as guest 3
    // is expected to exist further down.
    for (int index = 0; index < SignInLimits::signUpsPerAddress; ++index) {
        guest.LogIn("guest " + std::to_string(index));
    }
    const Json before = Dump();
    const Json anonymous{{"anonymousId", std::string(40, 'n')}, {"createIfMissing", true}};
    const Json social{{"provider", "Facebook"}, {"name", "newcomer"}, {"passphrase", "secret"}};
    EXPECT_EQ(Reason(guest.Try("account.authenticateAnonymous", anonymous)), BackendReason::TooManyAttempts);
    EXPECT_EQ(Reason(guest.Try("signIn.start", social)), BackendReason::TooManyAttempts);
    EXPECT_EQ(Dump(), before);

    EXPECT_EQ(guest.LogIn("guest 3")["newUser"], false);
    EXPECT_EQ(From("127.0.0.2").Do("signIn.start", social)["name"], "newcomer");
    now += 1h;
    EXPECT_EQ(guest.LogIn("one more")["newUser"], true);
}

TEST_F(ListenerTest, AChunkLineOrTrailerThatNeverEndsIsRefusedBeforeItFillsTheMemory) {
    Listen({});
    const std::string head = "POST /dispatcherv2/time.read HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    constexpr std::size_t endless = 64 * 1024 * 1024;
    // The first opening leaves a chunk extension unfinished, the second a trailer field after the
    // last chunk, of size 0. The filler has no line end that could finish either.
    for (const std::string& opening : {head + "2;", head + "2\r\n{}\r\n0\r\nX-Trailer: "}) {
        const Peer peer(listener->Address());
        ASSERT_TRUE(peer.Send(opening));
        const std::string filler(64 * 1024, 'a');
        std::size_t sent = 0;
        while (sent < endless && peer.Send(filler)) {
            sent += filler.size();
        }
        EXPECT_LT(sent, endless) << opening;
    }
    EXPECT_EQ(From("127.0.0.1").Try("time.read")["status"], 200);
}

TEST_F(ListenerTest, TheUsualFormsOfHttpAreUnderstood) {
    Listen({});
    const std::string content = "GET /content/missing HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string chunked = "POST /dispatcherv2/time.read HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                                "Connection: close\r\n\r\n2\r\n{}\r\n0\r\n\r\n";
    const std::string waiting = "POST /dispatcherv2/time.read HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                                "Content-Length: 2\r\nConnection: close\r\n\r\n";
    // The two GETs and the HEAD go out in one write, so their replies must come in that order on
    // one connection. The 403 is the answer to time.read without credentials.
    for (const auto& [sent, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {content + content + "HEAD /content/missing HTTP/1.0\r\n\r\n",
              {"HTTP/1.1 404", "HTTP/1.1 404", "HTTP/1.0 404"}},
             {chunked, {"HTTP/1.1 403"}},
             {waiting, {"HTTP/1.1 100", "HTTP/1.1 403"}},
             {"BREW / HTTP/1.1\r\n\r\n", {"HTTP/1.1 404"}},
             {"not http at all\r\n\r\n", {"HTTP/1.1 400"}},
         }) {
        const Peer peer(listener->Address());
        peer.Send(sent);
        if (sent == waiting) {
            // Holds the body back so that the server has time to answer the Expect header with 100
            // first.
            std::this_thread::sleep_for(50ms);
            peer.Send("{}");
        }
        std::string received = peer.ReadToEnd();
        for (const std::string& status : expected) {
            const auto at = received.find(status);
            ASSERT_NE(at, std::string::npos) << sent << " -> " << received;
            // Cutting off what has matched makes the order count: the second 404 must follow the
            // first, not be the first found again.
            received.erase(0, at + status.size());
        }
        // A further reply would mean that leftover bytes, such as the end of a chunked body, were
        // taken for another request.
        EXPECT_THAT(received, testing::Not(HasSubstr("HTTP/1."))) << sent;
    }
}

} // namespace
} // namespace plinkary::server
