#pragma once

#include "foundation/net/HttpMessage.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace plinkary::server {

/// Serves published files: bundles and their manifest, pictures, remote configuration and the category update.
class ContentHost {
public:
    /// A file in an earlier folder hides one of the same name in a later folder.
    explicit ContentHost(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// Every step of `path` must be a plain name, so that it cannot leave its folder.
    HttpResponse Serve(std::string_view path) const;

private:
    std::vector<std::filesystem::path> _folders;
};

} // namespace plinkary::server
