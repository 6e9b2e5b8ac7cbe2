#include "server/http/HttpListener.h"

#include "server/http/Router.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace plinkary::server {
namespace {

using namespace std::chrono_literals;

// An open connection occupies a thread, so this is the number of connections served at the same moment.
constexpr std::size_t maxThreads = 1024;
constexpr auto keepAlive = 1s;
// A connection that sends nothing for this long gives its thread back, so idle ones cannot hold up the others.
constexpr auto idleLimit = 2s;

/// Threads that are started as connections need them, up to a limit, and then kept for the next ones.
class GrowingPool final : public httplib::TaskQueue {
public:
    explicit GrowingPool(std::size_t limit) : _limit(limit) {}

    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_idle < _tasks.size() && _threads.size() < _limit && !_stopping) {
            _threads.emplace_back([this] { Work(); });
        } else {
            _wake.notify_one();
        }
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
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
            if (_tasks.empty()) {
                return;
            }
            std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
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

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

std::unique_ptr<httplib::Server> CreateServer(const ListenOptions& options) {
    if (options.certificate.empty()) {
        if (!IsLoopback(options.host)) {
            throw std::runtime_error(fmt::format("Listening on {} needs a certificate", options.host));
        }
        return std::make_unique<httplib::Server>();
    }
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} and its key", options.certificate.string()));
    }
    return server;
}

/// Returns the port.
int Bind(httplib::Server& server, const ListenOptions& options) {
    socket_t listening = INVALID_SOCKET;
    // The library's default, SO_REUSEPORT, would let two servers share a port unnoticed.
    server.set_socket_options([&listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });
    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
    } else if (!server.bind_to_port(options.host, port)) {
        port = -1;
    }
    server.set_socket_options(nullptr);

    // Listening again lengthens the library's queue of five waiting connections.
    if (port < 0 || ::listen(listening, SOMAXCONN) != 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", options.host, options.port));
    }
    return port;
}

HttpRequest Import(const httplib::Request& from) {
    HttpRequest request{.method = from.method, .url = from.target, .peer = from.remote_addr};
    for (const auto& [name, value] : from.headers) {
        request.headers.Set(name, value);
    }
    return request;
}

/// The library takes multipart bodies apart as they arrive; handlers get them whole again, in a form of our own.
bool ReadMultipart(const httplib::ContentReader& read, HttpRequest& request) {
    std::vector<httplib::MultipartFormData> parts;
    std::size_t total = 0;
    const bool complete = read(
        [&parts](const httplib::MultipartFormData& part) {
            parts.push_back(part);
            return true;
        },
        [&parts, &total](const char* data, std::size_t size) {
            total += size;
            if (parts.empty() || total > maxRequestBytes) {
                return false;
            }
            parts.back().content.append(data, size);
            return true;
        });
    constexpr std::string_view boundary = "plinkary-part-boundary-5c1e";
    request.headers.Set("Content-Type", fmt::format("multipart/form-data; boundary={}", boundary));
    for (const httplib::MultipartFormData& part : parts) {
        request.body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, part.name);
        if (!part.filename.empty()) {
            request.body += fmt::format("; filename=\"{}\"", part.filename);
        }
        request.body += "\r\n\r\n" + part.content + "\r\n";
    }
    request.body += fmt::format("--{}--\r\n", boundary);
    return complete && total <= maxRequestBytes;
}

void Export(HttpResponse from, httplib::Response& response) {
    response.status = from.status;
    response.body = std::move(from.body);
    response.headers.insert(from.headers.begin(), from.headers.end());
}

void Forward(httplib::Server& server, const HttpHandler& handler) {
    server.Get(".*",
               [handler](const httplib::Request& from, httplib::Response& to) { Export(handler(Import(from)), to); });

    // The body is read here because the library's own size limit misses chunked and compressed bodies.
    const auto withBody = [handler](const httplib::Request& from, httplib::Response& to,
                                    const httplib::ContentReader& read) {
        HttpRequest request = Import(from);
        const bool complete = from.is_multipart_form_data() ? ReadMultipart(read, request)
                                                            : read([&request](const char* data, std::size_t size) {
                                                                  request.body.append(data, size);
                                                                  return request.body.size() <= maxRequestBytes;
                                                              });
        if (complete || request.body.size() > maxRequestBytes) {
            Export(handler(request), to);
        } else if (to.status != 413) {
            to.status = 400;
        }
    };
    server.Post(".*", withBody);
    server.Put(".*", withBody);
    server.Delete(".*", withBody);
}

} // namespace

HttpListener::HttpListener(const ListenOptions& options, HttpHandler handler) : _server(CreateServer(options)) {
    _server->new_task_queue = [] { return new GrowingPool(maxThreads); };
    _server->set_keep_alive_timeout(keepAlive.count());
    _server->set_read_timeout(idleLimit);
    _server->set_payload_max_length(maxRequestBytes);
    _server->set_tcp_nodelay(true);
    Forward(*_server, handler);

    const int port = Bind(*_server, options);
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    _address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                           isIpv6 ? "[" + options.host + "]" : options.host, port);

    _listening = std::async(std::launch::async, [this] { _server->listen_after_bind(); });
    // Stopping has no effect until the thread has begun to listen.
    while (!_server->is_running() && _listening.wait_for(1ms) == std::future_status::timeout) {
    }
}

HttpListener::~HttpListener() {
    _server->stop();
    _listening.wait();
}

} // namespace plinkary::server
