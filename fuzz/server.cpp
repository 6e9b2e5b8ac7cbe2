// A request to the game's services, as the listener hands it over. The input is
//     METHOD URL
//     Name: value            (any number of header lines)
//                            (an empty line)
//     body
// A request that carries no signature of its own is signed as the game signs it, so that mutations reach past the
// checks. These stand for what two players who signed in at the start were given: "$session" (the first one's backend
// session), "$opponent" (the second one's profile id), and "$install", "$nonce", "$user" and "$token" (the first one's
// install on the game server).

#include "server/Server.h"
#include "FuzzTarget.h"
#include "foundation/crypto/Digest.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "foundation/net/BackendProtocol.h"
#include "foundation/text/Strings.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace {

using namespace plinkary;
using namespace plinkary::fuzz;

// The server is built with these same two credentials, so what Sign produces matches what the
// server was given.
const BackendApp app{.id = "fuzz-app", .secret = "fuzz-secret"};
const server::GameServerApp gameServerApp{.skuid = "fuzz", .key = "fuzz-key", .secret = "fuzz-game-secret"};
// The closing slash is part of the prefix, so cutting off dispatcher.size() characters leaves the
// rest of the path without a leading slash.
const std::string dispatcher = std::string(BackendProtocol::dispatcherPath) + "/";

bool IsGameServerPath(std::string_view path) {
    return path.starts_with("/users/") || path.starts_with("/manifest/");
}

// Reads the nonce and the body, so both must be final before the call. The signed text is the
// timestamp alone for anything but a POST. With timestamp 100, a POST with nonce "abc" and body
// "{}" signs "100abc{}"; without a nonce it signs "100{}", whatever the body is.
void SignForGameServer(HttpRequest& request) {
    const std::string timestamp = std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    request.headers.Set("nlx-key", gameServerApp.key);
    request.headers.Set("nlx-timestamp", timestamp);
    request.headers.Set("nlx-build-id", "fuzz-build");
    std::string signedText = timestamp;
    if (request.method == "POST") {
        const std::string nonce = request.headers.Get("nlx-nonce");
        signedText += nonce.empty() ? "{}" : nonce + request.body;
    }
    request.headers.Set("nlx-signature", ToHex(HmacSha256(gameServerApp.secret, signedText)));
}

// The path decides which of the two schemes applies. A path that belongs to neither is left
// without a signature.
void Sign(HttpRequest& request) {
    const std::string_view path = request.Path();
    if (path.starts_with(dispatcher)) {
        request.headers.Set(BackendProtocol::appIdHeader, app.id);
        request.headers.Set(BackendProtocol::signatureHeader,
                            BackendProtocol::Sign(app.secret, path.substr(dispatcher.size()), request.body));
    } else if (IsGameServerPath(path)) {
        SignForGameServer(request);
    }
}

// The folder is declared before the server, so it is destroyed after it and the server's data
// folder outlasts the server.
struct Fixture {
    TemporaryFolder folder;
    std::optional<server::Server> server;
    std::map<std::string, std::string> tokens;

    Fixture() {
        server.emplace(server::ServerOptions{.dataFolder = folder.Path() / "data",
                                             .shippedContent = folder.Path() / "shipped",
                                             .app = app,
                                             .gameServer = gameServerApp});
        // Two device names give two different anonymous ids, and so the two players. The server
        // must exist by now, because LogIn sends its request through it.
        tokens["$session"] = LogIn("first")["sessionId"];
        tokens["$opponent"] = LogIn("second")["profileId"];

        // There is no nonce yet, so the signature covers "{}", which is also the body sent here.
        // The reply supplies the nonce that later inputs can name.
        HttpRequest identify{.method = "POST", .url = "/users/identify", .body = "{}"};
        SignForGameServer(identify);
        const HttpResponse identified = server->Handle(identify);
        tokens["$install"] = identified.headers.Get("nlx-install-id");
        tokens["$nonce"] = identified.headers.Get("nlx-nonce");
        const Json user = ParseJson(identified.body);
        tokens["$user"] = user.at("user_id");
        tokens["$token"] = user.at("user_token");
    }

    // Nobody has an account in the new folder, hence createIfMissing. Returns the reply's "data"
    // member, from which the constructor picks the field it wants.
    Json LogIn(const std::string& device) {
        const Json login{{"anonymousId", device + "-device-secret-of-thirty-two-characters"},
                         {"createIfMissing", true}};
        const HttpResponse reply =
            server->Handle(BackendProtocol::Request(app, "account.authenticateAnonymous", DumpJson(login), ""));
        return ParseJson(reply.body).at("data");
    }

    // Replaces the names in the map's sorted order. No name is the beginning of another, and a new
    // one must keep to that: "$user" sorts before "$username" and would eat its first five
    // characters.
    std::string Expand(std::string text) const {
        for (const auto& [name, value] : tokens) {
            text = ReplaceAll(text, name, value);
        }
        return text;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shared<Fixture>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fixture& fixture = Shared<Fixture>();
    std::string_view text(reinterpret_cast<const char*>(data), size);

    HttpRequest request;
    const std::string_view start = NextLine(text);
    const auto space = start.find(' ');
    if (space == start.npos) {
        // Without a space there is no URL to request; -1 keeps the input out of libFuzzer's
        // corpus.
        return -1;
    }
    request.method = start.substr(0, space);
    // Expanded before signing, because the signature can cover part of the path.
    request.url = fixture.Expand(std::string(start.substr(space + 1)));
    bool signedByInput = false;
    // Stops at the empty line or at the end of the text, where NextLine returns an empty line too.
    // What is left in `text` is the body.
    for (std::string_view line = NextLine(text); !line.empty(); line = NextLine(text)) {
        const auto colon = line.find(':');
        std::string name(line.substr(0, colon));
        // Has to look at the name before it is moved into the headers. Either scheme's signature
        // header counts, whatever its case.
        signedByInput = signedByInput || EqualsNoCase(name, BackendProtocol::signatureHeader) ||
                        EqualsNoCase(name, "nlx-signature");
        // A line without a colon becomes a header with an empty value.
        request.headers.Set(std::move(name), fixture.Expand(colon == line.npos ? "" : Trim(line.substr(colon + 1))));
    }
    request.body = fixture.Expand(std::string(text));
    // An input with its own signature goes out exactly as written, with no app id, key or
    // timestamp added.
    if (!signedByInput) {
        Sign(request);
    }
    fixture.server->Handle(request);
    return 0;
}
