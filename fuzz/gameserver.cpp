// What the game server answers while the game starts its services there: the reply to the identification, the manifest
// with its user types, deployments and user data model, and the user's data. The input is the replies in the order of
// the requests, each of them
//     STATUS
//     Name: value            (any number of header lines)
//                            (an empty line)
//     body                   (up to a line "===")
// and every request after the last is refused. A manifest that was taken must come back the same from its cache, and
// every start must end.

#include "FuzzTarget.h"
#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Preferences.h"
#include "foundation/Log.h"
#include "foundation/files/Files.h"
#include "foundation/net/Url.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"
#include "gameserver/Nightloom.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"
#include "gameserver/manifest/Usertypes.h"
#include "gameserver/network/NetworkManager.h"
#include "gameserver/userservice/UserService.h"
#include "gameserver/userservice/UserServiceDataModel.h"
#include "gameserver/userservice/UserServiceProfileManager.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string_view>

namespace {

using namespace plinkary;
using namespace plinkary::fuzz;

constexpr std::string_view host = "plinkary.invalid";

struct Fixture {
    Engine engine;
    std::deque<HttpResponse> replies;

    Fixture() {
        Log::SetConsoleThreshold(LogType::Exception);
        // Whatever is not answered here goes nowhere.
        HttpClient::Get().SetProxy("http://127.0.0.1:9");
        Answer(std::string(host));
    }

    void Answer(const std::string& name) {
        HttpClient::Get().Mount(name, [this](const HttpRequest&) {
            if (replies.empty()) {
                return HttpResponse{.status = 404, .body = "{}"};
            }
            HttpResponse reply = std::move(replies.front());
            replies.pop_front();
            return reply;
        });
    }

    /// A manifest may move the game to another deployment, which is answered here too: nothing leaves this machine.
    void AnswerForDeployments() {
        for (const HttpResponse& reply : replies) {
            const std::optional<Json> body = TryParseJson(reply.body);
            const Json& configurations =
                body ? JsonMember(JsonMember(JsonMember(*body, "manifest"), "gameService"), "configurations") : Json();
            if (!configurations.is_object()) {
                continue;
            }
            for (const auto& [key, configuration] : configurations.items()) {
                if (const auto url = Url::Parse(JsonString(configuration, "url")); url && !url->host.empty()) {
                    Answer(url->host);
                }
            }
        }
    }
};

std::deque<HttpResponse> ReadReplies(std::string_view text) {
    std::deque<HttpResponse> replies;
    while (!text.empty()) {
        HttpResponse reply{.status = ParseInt(NextLine(text)).value_or(200)};
        for (std::string_view line = NextLine(text); !line.empty(); line = NextLine(text)) {
            const auto colon = line.find(':');
            reply.headers.Set(std::string(line.substr(0, colon)),
                              colon == line.npos ? "" : Trim(line.substr(colon + 1)));
        }
        const auto end = text.find("\n===\n");
        reply.body = text.substr(0, end);
        text.remove_prefix(end == text.npos ? text.size() : end + 5);
        replies.push_back(std::move(reply));
    }
    return replies;
}

void Restart() {
    Nightloom::Reset();
    NightloomErrorService::Reset();
    Manifest::Reset();
    Usertypes::Reset();
    NetworkManager::Reset();
    GameService::Reset();
    UserService::Reset();
    UserServiceProfileManager::Reset();
    UserServiceDataModel::Reset();
    Preferences::Get().DeleteAll();
    Files::Remove(Manifest::LocalPath());
}

/// Runs frames until the promise has settled. Each reply may be retried three times, within a few seconds.
template <class T>
void Settle(const Promise<T>& promise, std::size_t replies) {
    bool settled = false;
    const Owner waiting;
    promise.Done({&waiting, [&](const T&) { settled = true; }},
                 {&waiting, [&](const std::exception&) { settled = true; }});
    const std::size_t frames = 400 + 40 * replies;
    for (std::size_t frame = 0; !settled && frame < frames; ++frame) {
        Shared<Fixture>().engine.Step(0.25s);
    }
    if (!settled) {
        std::abort(); // A start that never ends.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shared<Fixture>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& fixture = Shared<Fixture>();
    fixture.replies = ReadReplies({reinterpret_cast<const char*>(data), size});
    const std::size_t replies = fixture.replies.size();
    fixture.AnswerForDeployments();
    Restart();

    Nightloom::Instance().PreInitialize();
    Nightloom::Instance().Initialize("pvorn", "fuzzgametoken", "1.0.0", false, "1.0.0");
    Manifest::SetRemoteManifest(true);
    GameService::Instance().PreInitialize();
    UserService::Instance().PreInitialize();
    const GameServiceConfiguration deployment("pvorn", "fuzzgametoken", "https://plinkary.invalid/game/", "fuzz-secret",
                                              "fuzz-key", {});
    bool started = false;
    const Owner owner;
    const Promise<Response> start = GameService::Instance().Initialize(deployment);
    start.Done({&owner, [&](const Response&) { started = true; }}, {&owner, [](const std::exception&) {}});
    Settle(start, replies);
    if (started) {
        Settle(UserService::Instance().Initialize(), replies);
    }

    // What was cached must come back after a restart.
    Manifest& taken = Manifest::Instance();
    if (std::filesystem::exists(Manifest::LocalPath())) {
        const std::string document = taken.ToJson();
        const std::string hash = taken.Hash();
        Manifest::Reset();
        Manifest::Instance().PreInitialize();
        if (Manifest::Instance().ToJson() != document || Manifest::Instance().Hash() != hash) {
            std::abort();
        }
    }
    fixture.replies.clear();
    // The disk's thread finishes this input's writes before the next begins, so that their memory is this input's.
    FailedWrites::Get().WaitForSyncs();
    return 0;
}
