/*
 * Answers a path with the first regular file of that name in its folders, tried in order, and
 * otherwise with not found. The content type follows from the file's ending alone.
 */
#include "server/content/ContentHost.h"

#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"
#include "server/http/Router.h"

#include <algorithm>

namespace plinkary::server {
namespace {

const char* ContentTypeOf(std::string_view path) {
    if (path.ends_with(".json")) {
        return "application/json";
    }
    if (path.ends_with(".png")) {
        return "image/png";
    }
    return path.ends_with(".svg") ? "image/svg+xml" : "application/octet-stream";
}

bool IsServable(std::string_view path) {
    // Refusing a leading dot shuts out ".." as well as hidden files.
    return std::ranges::all_of(
        Split(path, '/'), [](const std::string& name) { return Files::IsPlainName(name) && !name.starts_with('.'); });
}

} // namespace

HttpResponse ContentHost::Serve(std::string_view path) const {
    if (!IsServable(path)) {
        return RespondNotFound();
    }
    for (const std::filesystem::path& folder : _folders) {
        std::error_code unreachable;
        // With an error code the check gives false instead of throwing, so an unreachable folder
        // is passed over and the next one tried.
        if (std::filesystem::is_regular_file(folder / path, unreachable)) {
            return Respond(200, ContentTypeOf(path), Files::Read(folder / path));
        }
    }
    return RespondNotFound();
}

} // namespace plinkary::server
