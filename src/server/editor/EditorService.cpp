/*
 * Stores and returns one file for each pair of version and obj, for callers on this machine only.
 * Upload takes the file from a multipart form, and Download takes the pair from a URL-encoded one.
 * Both find the path through FileOf and hold the mutex while they touch the file, so that
 * publishing and fetching do not overlap.
 */
#include "server/editor/EditorService.h"

#include "foundation/files/Files.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"
#include "server/http/Router.h"

#include <map>

namespace plinkary::server {
namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

std::string FormDecode(std::string_view text) {
    // Pluses are replaced before decoding, so that an encoded plus survives: "a%2Bb+c" gives "a+b
    // c". The other way round, both would end up as spaces.
    return PercentDecode(ReplaceAll(text, "+", " "));
}

Fields ReadUrlEncoded(std::string_view body) {
    Fields fields;
    for (const std::string& pair : Split(body, '&', SplitOptions::RemoveEmpty)) {
        const auto equals = pair.find('=');
        // Only the first equals sign splits, so "a=b=c" gives "b=c" for "a". A pair without one is
        // a name with an empty value, and a repeated name keeps its last value.
        fields[FormDecode(std::string_view(pair).substr(0, equals))] =
            equals == std::string::npos ? "" : FormDecode(std::string_view(pair).substr(equals + 1));
    }
    return fields;
}

/// The value of `name="..."` in a part's headers.
std::string NameIn(std::string_view headers) {
    constexpr std::string_view key = "name=\"";
    std::size_t at = 0;
    // In "filename="x"; name="file"" the first match follows an "e" and is passed over; the second
    // follows a space and gives "file".
    while ((at = headers.find(key, at)) != std::string_view::npos) {
        // Skip "filename=".
        if (at == 0 || headers[at - 1] == ' ' || headers[at - 1] == ';') {
            const auto start = at + key.size();
            const auto end = headers.find('"', start);
            return end == std::string_view::npos ? "" : std::string(headers.substr(start, end - start));
        }
        at += key.size();
    }
    // A part without a name lands under the empty key, which Upload does not look at.
    return "";
}

/// Throws std::invalid_argument when the body is not multipart form data.
Fields ReadMultipart(std::string_view contentType, std::string_view body) {
    const auto at = contentType.find("boundary=");
    if (at == std::string_view::npos) {
        throw std::invalid_argument("no boundary");
    }
    // In the body each boundary has two more dashes in front than in the header: boundary=abc is
    // searched for as "--abc". The quotes that may surround it are not part of it.
    const std::string boundary = "--" + Trim(Trim(contentType.substr(at + 9)), "\"");
    Fields fields;
    std::size_t position = body.find(boundary);
    while (position != std::string_view::npos) {
        position += boundary.size();
        // Two dashes after the boundary mark the end of the form. This is the only way out with a
        // result, so a body that breaks off earlier is refused, not half read.
        if (body.substr(position, 2) == "--") {
            return fields;
        }
        const auto headersEnd = body.find("\r\n\r\n", position);
        // The line break before the next boundary belongs to the boundary, so it is searched for
        // too and stays out of the part's content.
        const auto next = body.find("\r\n" + boundary, position);
        if (headersEnd == std::string_view::npos || next == std::string_view::npos || headersEnd > next) {
            break;
        }
        // The content starts after the 4 bytes of the blank line: with headersEnd at 60 and next
        // at 100, it is the 36 bytes from 64 on.
        fields[NameIn(body.substr(position, headersEnd - position))] =
            std::string(body.substr(headersEnd + 4, next - headersEnd - 4));
        // Steps over the line break only, so that the position is again at a boundary, as the top
        // of the loop expects.
        position = next + 2;
    }
    throw std::invalid_argument("the multipart body is cut short");
}

} // namespace

bool IsLocalPeer(std::string_view peer) {
    // An empty peer is a call from within the process. The last test covers IPv4 loopback written
    // in its IPv6-mapped form.
    return peer.empty() || peer == "::1" || peer.starts_with("127.") || peer.starts_with("::ffff:127.");
}

HttpResponse EditorService::Handle(const HttpRequest& request, std::string_view operation) const {
    if (!IsLocalPeer(request.peer)) {
        return Respond(403, "text/plain", "The editor service answers this machine only");
    }
    if (operation == "getConfig") {
        return Download(request);
    }
    if (operation == "upload") {
        return Upload(request);
    }
    return RespondNotFound();
}

// For example, obj "a/b" and version "1" give the name "db-a%2Fb@1".
std::filesystem::path EditorService::FileOf(std::string_view version, std::string_view obj) const {
    // Percent-encoding leaves no separator, so the name cannot leave the folder.
    return _folder / ("db-" + PercentEncode(obj) + "@" + PercentEncode(version));
}

HttpResponse EditorService::Download(const HttpRequest& request) const {
    const Fields fields = ReadUrlEncoded(request.body);
    const auto version = fields.find("version");
    const auto obj = fields.find("obj");
    if (version == fields.end() || obj == fields.end()) {
        return Respond(400, "text/plain", "version and obj are required");
    }
    const std::lock_guard lock(_mutex);
    const auto text = Files::TryRead(FileOf(version->second, obj->second));
    if (!text) {
        return Respond(404, "text/plain", "No database has been published for this version");
    }
    return Respond(200, "application/octet-stream", *text);
}

HttpResponse EditorService::Upload(const HttpRequest& request) const {
    Fields fields;
    try {
        fields = ReadMultipart(request.headers.Get("Content-Type"), request.body);
    } catch (const std::invalid_argument& error) {
        return Respond(400, "text/plain", error.what());
    }
    const auto version = fields.find("version");
    const auto obj = fields.find("obj");
    const auto file = fields.find("file");
    if (version == fields.end() || obj == fields.end() || file == fields.end() || obj->second.empty()) {
        return Respond(400, "text/plain", "version, obj and file are required");
    }
    const std::lock_guard lock(_mutex);
    // The folder is made by the first upload; before that, a download just finds no file and
    // answers 404.
    Files::CreatePrivateDirectory(_folder);
    Files::WriteAtomically(FileOf(version->second, obj->second), file->second);
    return Respond(200, "text/plain", "published " + std::to_string(file->second.size()) + " bytes");
}

} // namespace plinkary::server
