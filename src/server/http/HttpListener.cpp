/*
 * Accepts HTTP or HTTPS connections with coroutines on one thread and passes complete requests to
 * a handler on pool threads. Accept counts connections per address group and starts Serve, which
 * does the TLS handshake if there is one and runs Exchange. Exchange reads a request with
 * ReadUntil, turns it into the handler's form with Import, waits for Handle, and sends what Export
 * makes of the answer. The connection list, the counts and the stop flag belong to the listening
 * thread, so the destructor posts its work there. Stopping closes idle connections, lets busy ones
 * finish their response, and joins the listening thread before the pool.
 */
#include "server/http/HttpListener.h"

#include "foundation/Log.h"
#include "foundation/text/Strings.h"
#include "server/http/Router.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>
#include <zlib.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

namespace plinkary::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Requests that are being handled at the same moment, each on a thread of its own.
constexpr std::size_t maxThreads = 1024;
// Bounds the head of a request, and also how many received bytes ReadUntil holds while the parser
// can use none of them.
constexpr std::uint32_t maxHeadBytes = 16 * 1024;
constexpr std::size_t readChunk = 16 * 1024;
// A response being taken must make some progress in this time.
constexpr auto writeIdle = 5s;
constexpr auto retryAcceptAfter = 50ms;
// Makes an awaited operation return its error code beside its result instead of throwing, so
// timeouts and closed peers are handled as ordinary values.
const auto awaitable = asio::as_tuple(asio::use_awaitable);

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

/// Threads that are started as requests need them, up to a limit, and then kept for the next ones.
class GrowingPool {
public:
    explicit GrowingPool(std::size_t limit) : _limit(limit) {}

    ~GrowingPool() { Shutdown(); }

    // Starts a thread when the queued tasks, the new one included, outnumber the idle threads. A
    // woken thread counts as idle until it has the lock again, so testing for zero idle threads
    // would not do: with one idle thread and one task that it has not yet taken, a second task
    // makes 1 < 2 and gets a new thread. At the limit, the task waits in the queue for a thread to
    // come free.
    void Enqueue(std::function<void()> task) {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_idle < _tasks.size() && _threads.size() < _limit && !_stopping) {
            _threads.emplace_back([this] { Work(); });
        } else {
            _wake.notify_one();
        }
    }

    /// Runs the tasks already given, then ends every thread.
    void Shutdown() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        // Reads `_threads` without the lock, which holds because Enqueue adds no thread once
        // `_stopping` is set. Threads already joined are skipped, so the destructor can call this
        // again after an explicit call.
        for (std::thread& thread : _threads) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            --_idle;
            // Waking with an empty queue means that the pool is stopping. Tasks still queued at
            // that point are run first.
            if (_tasks.empty()) {
                return;
            }
            std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            // The lock is released while the task runs, so that other threads can add and take
            // tasks meanwhile.
            lock.unlock();
            task();
            lock.lock();
        }
    }

    const std::size_t _limit;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

// Compares the text as given and resolves nothing, so another name or address of the same machine
// does not count and needs a certificate.
bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

} // namespace

std::string AddressGroup(std::string_view text) {
    boost::system::error_code error;
    asio::ip::address address = asio::ip::make_address(text, error);
    if (error) {
        // A result that already ends in "/64" does not parse as an address and comes back
        // unchanged, so grouping a peer twice gives the same text.
        return std::string(text);
    }
    // An IPv4 peer on an IPv6 socket appears as a mapped address. It is unwrapped first, since
    // clearing the lower half would otherwise put all such peers into one group.
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (!address.is_v6() || address.is_loopback()) {
        return address.to_string();
    }
    asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    // Of the 16 bytes, the first 8 are the network and stay. Bytes 8 to 15 are cleared, so two
    // hosts that differ only there give the same text.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

namespace {

/// Empty when the peer has gone already.
std::string PeerOf(const tcp::socket& socket) {
    boost::system::error_code error;
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (error) {
        return "";
    }
    return AddressGroup(address.to_string());
}

// Null means plain HTTP. This runs before Bind, so a missing or unusable certificate stops the
// listener before it takes a port.
std::optional<asio::ssl::context> CreateTls(const ListenOptions& options) {
    if (options.certificate.empty()) {
        if (!IsLoopback(options.host)) {
            throw std::runtime_error(fmt::format("Listening on {} needs a certificate", options.host));
        }
        return std::nullopt;
    }
    try {
        asio::ssl::context tls(asio::ssl::context::tls_server);
        // Leaves TLS 1.2 as the oldest version that a client can use.
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        tls.use_certificate_chain_file(options.certificate.string());
        tls.use_private_key_file(options.privateKey.string(), asio::ssl::context::pem);
        return tls;
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} and its key", options.certificate.string()));
    }
}

/// Returns the port.
int Bind(tcp::acceptor& acceptor, const ListenOptions& options) {
    boost::system::error_code error;
    tcp::resolver resolver(acceptor.get_executor());
    const auto endpoints = resolver.resolve(options.host, std::to_string(options.port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
    // A host name can resolve to several endpoints, and the first that can be opened, bound and
    // listened on is used. When resolving fails the list is empty, and control falls through to
    // the exception.
    for (const auto& entry : endpoints) {
        acceptor.open(entry.endpoint().protocol(), error);
        // Only SO_REUSEADDR, so that a second server on the same port fails instead of sharing it unnoticed.
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        // bind and listen return the error code, so a negated call means success. set_option also
        // fails on an acceptor that did not open, so a failed open still ends up in `error`.
        if (!error && !acceptor.bind(entry.endpoint(), error) && !acceptor.listen(SOMAXCONN, error)) {
            // Asked of the socket, since port 0 in the options leaves the choice to the system.
            return acceptor.local_endpoint().port();
        }
        acceptor.close(error);
    }
    throw std::runtime_error(fmt::format("Cannot listen on {} port {}", options.host, options.port));
}

/// The body as it was before compression. Null when it cannot be inflated; one that is too large is cut short just
/// past the limit.
std::optional<std::string> Inflate(std::string_view compressed) {
    z_stream stream{};
    // MAX_WBITS + 32 lets zlib tell a gzip header from a zlib one, so one call serves each
    // compressed encoding that Import accepts.
    if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string inflated;
    std::array<char, 64 * 1024> chunk{};
    int result = Z_OK;
    // Output grows by at most 64 KiB a round and its size is checked between rounds, so a small
    // body that expands enormously stops at no more than 8 MiB plus 64 KiB. Input that ends early
    // makes inflate return Z_BUF_ERROR, which ends the loop as well.
    while (result == Z_OK && inflated.size() <= maxRequestBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        inflated.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    // Too large counts as a result here, so that Import can tell it (413) from data that cannot be
    // inflated (400).
    if (result == Z_STREAM_END || inflated.size() > maxRequestBytes) {
        return inflated;
    }
    return std::nullopt;
}

HttpResponse RespondUnreadable() {
    return Respond(400, "text/plain", "The request cannot be read");
}

/// The request as handlers take it, or the answer that it gets instead.
std::variant<HttpRequest, HttpResponse> Import(Request& from, const std::string& peer) {
    // A HEAD is answered as a GET without its body.
    HttpRequest request{.method = from.method() == http::verb::head ? "GET" : std::string(from.method_string()),
                        .url = std::string(from.target()),
                        .peer = peer};
    for (const auto& field : from) {
        request.headers.Set(std::string(field.name_string()), std::string(field.value()));
    }
    // Only the body is moved out. Exchange still needs the method, version and keep-alive state of
    // `from` for the response.
    request.body = std::move(from.body());
    const std::string encoding = ToLower(Trim(request.headers.Get("Content-Encoding")));
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
        std::optional<std::string> inflated = Inflate(request.body);
        if (!inflated) {
            return RespondUnreadable();
        }
        if (inflated->size() > maxRequestBytes) {
            return RespondTooLarge();
        }
        request.body = std::move(*inflated);
    } else if (!encoding.empty() && encoding != "identity") {
        return Respond(415, "text/plain", "The body is compressed in a form that the server does not read");
    }
    return request;
}

// The response takes the version of the request, because keep_alive chooses the Connection header
// by it.
Response Export(HttpResponse from, const Request& request, bool keepAlive) {
    if (!from.Arrived()) {
        from = Respond(500, "text/plain", "The server could not carry out the request");
    }
    Response response(static_cast<http::status>(from.status), request.version());
    for (const auto& [name, value] : from.headers) {
        response.insert(name, value);
    }
    response.keep_alive(keepAlive);
    if (request.method() == http::verb::head) {
        // A HEAD response states the length that the body would have, but carries none.
        // prepare_payload would state the length of the empty body, 0.
        response.content_length(from.body.size());
    } else {
        response.body() = std::move(from.body);
        response.prepare_payload();
    }
    return response;
}

} // namespace

class HttpListener::Impl {
public:
    // The thread starts last, so that when CreateTls or Bind throws there is no running thread to
    // end. Accept is spawned before it, so that run finds work and does not return at once.
    Impl(const ListenOptions& options, HttpHandler handler)
        : _handler(std::move(handler)), _limits(options.limits), _tls(CreateTls(options)) {
        port = Bind(_acceptor, options);
        asio::co_spawn(_io, Accept(), asio::detached);
        _thread = std::thread([this] { _io.run(); });
    }

    // Closing happens on the listening thread, which owns the list and the flag. An idle
    // connection's pending read fails once its stream is closed, and its coroutine ends; a busy
    // one goes on until its response is written. The wait ends when the list is empty, either at
    // once or through the last Leave.
    ~Impl() {
        std::future<void> drained = _drained.get_future();
        asio::post(_io, [this] {
            _stopping = true;
            boost::system::error_code ignored;
            _acceptor.close(ignored);
            for (const Connection& connection : _connections) {
                if (!connection.busy) {
                    connection.stream->close();
                }
            }
            if (_connections.empty()) {
                _drained.set_value();
            }
        });
        drained.wait();
        // With the acceptor closed and every connection gone, the thread runs out of work.
        _thread.join();
        // Comes last, because busy connections need the pool for their answers.
        _pool.Shutdown();
    }

    int port = 0;

private:
    struct Connection {
        // Points into the frame of Serve, which owns the stream. Entered is declared after the
        // stream there, so the entry is removed before the stream goes.
        beast::tcp_stream* stream;
        /// A request is being handled, or its response written.
        bool busy = false;
    };

    asio::awaitable<void> Accept() {
        while (!_stopping) {
            auto [error, socket] = co_await _acceptor.async_accept(awaitable);
            // Closing the acceptor completes the pending accept with an error, so this test comes
            // before the error handling, which would pause and go round again.
            if (_stopping) {
                break;
            }
            if (error) {
                // Out of descriptors, for instance: let some connections end before taking more.
                asio::steady_timer pause(_io, retryAcceptAfter);
                co_await pause.async_wait(awaitable);
                continue;
            }
            std::string peer = PeerOf(socket);
            // Creates a count of 0 for a new address, so a refusal has to erase it again or the
            // map would keep an entry for a peer without connections. With the default limit of
            // 128, the 129th connection open at once is closed here.
            std::size_t& open = _perAddress[peer];
            if (peer.empty() || open >= _limits.perAddress) {
                boost::system::error_code ignored;
                socket.close(ignored);
                if (open == 0) {
                    _perAddress.erase(peer);
                }
                continue;
            }
            ++open;
            asio::co_spawn(_io, Serve(std::move(socket), std::move(peer)), asio::detached);
        }
    }

    // Takes `socket` and `peer` by value, because the coroutine outlives the round of Accept that
    // started it.
    asio::awaitable<void> Serve(tcp::socket socket, std::string peer) {
        boost::system::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        try {
            if (_tls) {
                beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), *_tls);
                const Entered entered(*this, stream.next_layer());
                // Bounds the handshake. The reads and writes that follow set limits of their own.
                stream.next_layer().expires_after(_limits.head);
                const auto [error] = co_await stream.async_handshake(asio::ssl::stream_base::server, awaitable);
                if (!error) {
                    co_await Exchange(stream, *entered.connection, peer);
                }
            } else {
                beast::tcp_stream stream(std::move(socket));
                const Entered entered(*this, stream);
                co_await Exchange(stream, *entered.connection, peer);
                stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            }
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
        // Stands outside the try, so the count goes down after an exception too. Entered has been
        // destroyed by now, so the last connection to leave finds the list empty and can end the
        // destructor's wait.
        Leave(peer);
    }

    /// Lists a connection for as long as its stream exists, so that stopping can close it.
    struct Entered {
        Entered(Impl& impl, beast::tcp_stream& stream)
            : impl(impl), connection(impl._connections.insert(impl._connections.end(), {.stream = &stream})) {}
        ~Entered() { impl._connections.erase(connection); }
        Entered(const Entered&) = delete;
        Entered& operator=(const Entered&) = delete;

        Impl& impl;
        std::list<Connection>::iterator connection;
    };

    void Leave(const std::string& peer) {
        if (const auto open = _perAddress.find(peer); open != _perAddress.end() && --open->second == 0) {
            _perAddress.erase(open);
        }
        if (_stopping && _connections.empty()) {
            _drained.set_value();
        }
    }

    /// Reads into the parser until `done`, giving up after `deadline` or after a silence. Each read waits for the
    /// silence limit afresh, however little the parser can make of what came.
    template <class Stream, class Done>
    asio::awaitable<beast::error_code> ReadUntil(Stream& stream, beast::flat_buffer& buffer,
                                                 http::request_parser<http::string_body>& parser,
                                                 SteadyClock::time_point deadline, Done done) {
        // Parses what is buffered before reading more, since bytes left after the head may already
        // hold the body, or a whole further request.
        while (!done()) {
            if (buffer.size() > 0) {
                beast::error_code error;
                const std::size_t used = parser.put(buffer.data(), error);
                buffer.consume(used);
                // need_more means that the bytes so far are sound but incomplete, so the loop
                // reads on.
                if (error && error != http::error::need_more) {
                    co_return error;
                }
                if (used > 0 || done()) {
                    continue;
                }
                // The parser bounds the head but not a line of a chunked body or its trailer, which it keeps
                // whole until it ends.
                if (buffer.size() >= maxHeadBytes) {
                    co_return http::error::header_limit;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
            if (left <= 0ms) {
                co_return beast::error::timeout;
            }
            // The shorter limit applies. With 1.5 s left to the deadline and an idle limit of 2 s
            // the read gets 1.5 s, so a peer that sends a byte now and then cannot stretch a
            // request past its deadline.
            beast::get_lowest_layer(stream).expires_after(std::min(left, _limits.idle));
            const auto [error, size] = co_await stream.async_read_some(buffer.prepare(readChunk), awaitable);
            if (error) {
                // A closed connection becomes one of two parser errors: partial_message when part
                // of a request had come, end_of_stream when none had. Exchange answers neither.
                co_return error == asio::error::eof || error == asio::ssl::error::stream_truncated
                    ? beast::error_code(parser.got_some() ? http::error::partial_message : http::error::end_of_stream)
                    : error;
            }
            buffer.commit(size);
        }
        co_return beast::error_code();
    }

    // Sends a message piece by piece and restarts the limit for each, so a large response may take
    // far longer than 5 s as long as it keeps moving. False means that the connection is of no
    // further use.
    template <class Stream, class Message>
    asio::awaitable<bool> Write(Stream& stream, Message& message) {
        http::serializer<false, typename Message::body_type> serializer(message);
        while (!serializer.is_done()) {
            beast::get_lowest_layer(stream).expires_after(writeIdle);
            const auto [error, size] = co_await http::async_write_some(stream, serializer, awaitable);
            if (error) {
                co_return false;
            }
        }
        co_return true;
    }

    /// Answers the requests of one connection, in turn.
    template <class Stream>
    asio::awaitable<void> Exchange(Stream& stream, Connection& connection, const std::string& peer) {
        // Kept across requests, because one read can also bring in the start of the next request.
        beast::flat_buffer buffer;
        for (bool first = true; !_stopping; first = false) {
            // Waiting for a further request has its own limit, and the time for its head starts
            // once bytes are there. With bytes left over from the last read there is nothing to
            // wait for.
            if (!first && buffer.size() == 0) {
                beast::get_lowest_layer(stream).expires_after(_limits.keepAlive);
                const auto [error, size] = co_await stream.async_read_some(buffer.prepare(readChunk), awaitable);
                if (error) {
                    co_return;
                }
                buffer.commit(size);
            }
            http::request_parser<http::string_body> parser;
            parser.header_limit(maxHeadBytes);
            parser.body_limit(maxRequestBytes);
            beast::error_code error = co_await ReadUntil(stream, buffer, parser, SteadyClock::now() + _limits.head,
                                                         [&parser] { return parser.is_header_done(); });
            // A client that sends this header may hold back its body until told to go on, so the
            // interim answer goes out between head and body.
            if (!error && beast::iequals(parser.get()[http::field::expect], "100-continue")) {
                http::response<http::empty_body> goOn(http::status::continue_, parser.get().version());
                if (!co_await Write(stream, goOn)) {
                    co_return;
                }
            }
            if (!error) {
                error = co_await ReadUntil(stream, buffer, parser, SteadyClock::now() + _limits.body,
                                           [&parser] { return parser.is_done(); });
            }
            if (error) {
                // A request that cannot be read to its end leaves nothing to go on with. One that stopped arriving
                // gets no answer.
                const bool malformed = error.category() == make_error_code(http::error::bad_method).category() &&
                                       error != http::error::end_of_stream && error != http::error::partial_message;
                // Errors of the parser's own category get an answer: 413 for a body over the
                // limit, 400 for the others. Timeouts and socket errors have other categories and
                // end the connection silently.
                if (malformed) {
                    const Request unread(http::verb::get, "/", 11);
                    Response answer = Export(error == http::error::body_limit ? RespondTooLarge() : RespondUnreadable(),
                                             unread, false);
                    co_await Write(stream, answer);
                }
                co_return;
            }

            Request request = parser.release();
            // Set before the handler runs and cleared after the write, so that stopping does not
            // cut off a request being answered. A request still being read does not count as busy,
            // and its connection is closed.
            connection.busy = true;
            auto imported = Import(request, peer);
            HttpResponse answer = std::holds_alternative<HttpRequest>(imported)
                                      ? co_await Handle(std::move(std::get<HttpRequest>(imported)))
                                      : std::move(std::get<HttpResponse>(imported));
            // Evaluated after the handler, so that a stop that came meanwhile is announced to the
            // client in the response.
            const bool keepAlive = request.keep_alive() && !_stopping;
            Response response = Export(std::move(answer), request, keepAlive);
            const bool written = co_await Write(stream, response);
            connection.busy = false;
            if (!written || !keepAlive) {
                co_return;
            }
        }
    }

    /// Runs the handler on the pool, so that a slow one holds up no connection but its own.
    asio::awaitable<HttpResponse> Handle(HttpRequest request) {
        // The result is posted to this executor, so the coroutine resumes on the listening thread,
        // where it may touch connection state, and not on the pool thread.
        const auto executor = co_await asio::this_coro::executor;
        asio::use_awaitable_t<> token;
        co_return co_await asio::async_initiate<asio::use_awaitable_t<>, void(HttpResponse)>(
            [this, executor](auto done, HttpRequest request) {
                // The completion handler can be moved but not copied, while std::function needs a
                // callable that can be copied. The shared pointer bridges the two.
                auto shared = std::make_shared<decltype(done)>(std::move(done));
                _pool.Enqueue([this, executor, shared, request = std::move(request)] {
                    HttpResponse response;
                    // An exception that left the task would end the process. The post below
                    // happens after a caught one too, with the response left as constructed;
                    // otherwise the coroutine would never resume.
                    try {
                        response = _handler(request);
                    } catch (const std::exception& exception) {
                        Log::Exception(exception);
                    }
                    asio::post(executor,
                               [shared, response = std::move(response)]() mutable { (*shared)(std::move(response)); });
                });
            },
            token, std::move(request));
    }

    const HttpHandler _handler;
    const ConnectionLimits _limits;
    // Run by one thread, which is why the coroutines share their state without a lock.
    asio::io_context _io{1};
    std::optional<asio::ssl::context> _tls;
    tcp::acceptor _acceptor{_io};
    GrowingPool _pool{maxThreads};
    // The rest is touched on the listening thread only.
    std::unordered_map<std::string, std::size_t> _perAddress;
    // A list, because Exchange and Entered hold a reference and an iterator to their entry while
    // other connections come and go.
    std::list<Connection> _connections;
    bool _stopping = false;
    std::promise<void> _drained;
    std::thread _thread;
};

HttpListener::HttpListener(const ListenOptions& options, HttpHandler handler)
    : _impl(std::make_unique<Impl>(options, std::move(handler))) {
    // A colon in the host means an IPv6 address, which a URL needs in brackets: host ::1 and port
    // 8642 give [::1]:8642.
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    _address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                           isIpv6 ? "[" + options.host + "]" : options.host, _impl->port);
}

// Defined here, where Impl is complete, as the unique_ptr needs in order to delete it.
HttpListener::~HttpListener() = default;

} // namespace plinkary::server
