#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plinkary {

/// The header fields of an HTTP message. Names are compared without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    void Set(std::string name, std::string value);
    /// Empty when the field is absent.
    std::string Get(std::string_view name) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

/// An HTTP request, whatever carries it.
struct HttpRequest {
    std::string method = "GET";
    /// A whole address, or just the path and query; percent-encoded either way.
    std::string url;
    HttpHeaders headers{};
    std::string body{};
    /// The caller's address, as the server's listener saw it; empty for a caller inside this process.
    std::string peer{};

    /// The path of `url`, without host and query, still percent-encoded.
    std::string_view Path() const;
};

/// An HTTP response, or the report that none arrived.
struct HttpResponse {
    /// 0 when no response arrived; `error` then says why.
    int status = 0;
    HttpHeaders headers{};
    std::string body{};
    std::string error{};

    bool Arrived() const { return status != 0; }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Answers a request on the spot.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

} // namespace plinkary
