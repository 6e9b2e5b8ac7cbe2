// A request to the game's services, as the listener hands it over. The input is
//     METHOD URL
//     Name: value            (any number of header lines)
//                            (an empty line)
//     body
// A call to the dispatcher without an X-Signature gets a correct one, and "$session" in a header stands for the
// session of a player who logged in at the start, so that mutations reach past the checks.

#include "server/Server.h"
#include "foundation/json/Json.h"
#include "foundation/net/BackendProtocol.h"
#include "foundation/text/Strings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

using namespace plinkary;
namespace fs = std::filesystem;

const BackendApp app{.id = "fuzz-app", .secret = "fuzz-secret"};

struct Fixture {
    fs::path folder = fs::temp_directory_path() / ("plinkary-fuzz-server-" + std::to_string(getpid()));
    std::optional<server::Server> server;
    std::string session;

    Fixture() {
        fs::remove_all(folder);
        server.emplace(server::ServerOptions{.dataFolder = folder / "data",
                                             .shippedContent = folder / "shipped",
                                             .app = app,
                                             .gameServer = {.skuid = "fuzz", .key = "fuzz-key", .secret = "fuzz"}});
        const Json login{{"anonymousId", "fuzzing-device-secret-of-thirty-two-characters"}, {"createIfMissing", true}};
        const HttpResponse reply =
            server->Handle(BackendProtocol::Request(app, "account.authenticateAnonymous", DumpJson(login), ""));
        session = ParseJson(reply.body).at("data").at("sessionId");
    }
    ~Fixture() {
        server.reset();
        fs::remove_all(folder);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

std::string_view NextLine(std::string_view& text) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shared();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& fixture = Shared();
    std::string_view text(reinterpret_cast<const char*>(data), size);

    HttpRequest request;
    const std::string_view start = NextLine(text);
    const auto space = start.find(' ');
    if (space == start.npos) {
        return -1;
    }
    request.method = start.substr(0, space);
    request.url = start.substr(space + 1);
    bool signedByInput = false;
    for (std::string_view line = NextLine(text); !line.empty(); line = NextLine(text)) {
        const auto colon = line.find(':');
        std::string name(line.substr(0, colon));
        std::string value(colon == line.npos ? "" : Trim(line.substr(colon + 1)));
        value = ReplaceAll(value, "$session", fixture.session);
        signedByInput = signedByInput || EqualsNoCase(name, BackendProtocol::signatureHeader);
        request.headers.Set(std::move(name), std::move(value));
    }
    request.body = text;

    const std::string prefix = std::string(BackendProtocol::dispatcherPath) + "/";
    if (const std::string_view path = request.Path(); path.starts_with(prefix) && !signedByInput) {
        const std::string_view operation = path.substr(prefix.size());
        request.headers.Set(BackendProtocol::appIdHeader, app.id);
        request.headers.Set(BackendProtocol::signatureHeader,
                            BackendProtocol::Sign(app.secret, operation, request.body));
    }
    fixture.server->Handle(request);
    return 0;
}
