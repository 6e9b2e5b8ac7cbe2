#pragma once

#include "foundation/net/HttpMessage.h"

#include <filesystem>
#include <mutex>
#include <string_view>

namespace plinkary::server {

/// Keeps the category database that the category editor publishes, one file for each version and object name.
///
/// Uploads carry no credential, so it answers only callers inside this process or on this machine.
class EditorService {
public:
    explicit EditorService(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// `operation` is "getConfig" or "upload".
    HttpResponse Handle(const HttpRequest& request, std::string_view operation) const;

private:
    HttpResponse Download(const HttpRequest& request) const;
    HttpResponse Upload(const HttpRequest& request) const;
    std::filesystem::path FileOf(std::string_view version, std::string_view obj) const;

    std::filesystem::path _folder;
    mutable std::mutex _mutex;
};

/// Whether a peer address is this machine; the empty address is a caller inside this process.
bool IsLocalPeer(std::string_view peer);

} // namespace plinkary::server
