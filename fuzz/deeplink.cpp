// A link as the device hands it to the game, long or short, through the link service and the receiver, and the fields
// that a friend's challenge reads from what was received: its age and the version that it names.
// The game's own invitations take the same way, so a challenge made from what was read must arrive as it was.

#include "FuzzTarget.h"
#include "backend/links/DeepLinkReceiver.h"
#include "backend/versions/Version.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/text/Numbers.h"
#include "menus/links/FriendChallengeLinks.h"
#include "platform/links/DeviceDynamicLinks.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace {

using namespace plinkary;
using namespace plinkary::fuzz;

struct Fixture {
    Engine engine;
    TemporaryFolder folder;
    DeviceDynamicLinks links{folder.Path() / "short_links"};
    Owner owner;

    Fixture() {
        Log::SetConsoleThreshold(LogType::Exception);
        Device::Get().SetOnline(true);
        links.onLinkReceived.Connect(&owner, [](const std::string& link) { DeepLinkReceiver::InsertDeepLink(link); });
        links.Start();
    }

    /// What the receiver holds once the device has handed over `link`.
    LinkParams Receive(const std::string& link) {
        DeepLinkReceiver::DeepLinks().clear();
        Device::Get().ReceiveLink(link);
        return std::exchange(DeepLinkReceiver::DeepLinks(), {});
    }
};

void CheckAge(const std::string& time) {
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    const std::optional<std::int64_t> made = ParseInt64(time);
    for (const std::int64_t now : {std::int64_t{0}, std::int64_t{1'064'000'000}, least, most}) {
        const std::optional<std::int64_t> age = FriendChallengeLinks::LinkAge(time, now);
        std::optional<std::int64_t> expected;
        if (made) {
            const __int128 exact = static_cast<__int128>(now) - *made;
            if (exact >= least && exact <= most) {
                expected = static_cast<std::int64_t>(exact);
            }
        }
        if (age != expected) {
            std::abort(); // The age is not the minutes between the link's time and now.
        }
    }
}

void CheckVersion(const std::string& text) {
    const PV::Version theirs(text);
    if (PV::Version(theirs.ToString()) != theirs) {
        std::abort(); // A version does not read back from its own text.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shared<Fixture>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& fixture = Shared<Fixture>();
    const LinkParams params = fixture.Receive({reinterpret_cast<const char*>(data), size});
    if (const auto time = params.find("time"); time != params.end()) {
        CheckAge(time->second);
    }
    if (const auto version = params.find("multiplayer_version"); version != params.end()) {
        CheckVersion(version->second);
    }

    const LinkParams plain = PlainParams(params);
    const std::string invite = DeepLinkReceiver::GenerateLink(plain, "pv://redirect?");
    const std::string longLink = fixture.links.GetLongLink({.link = invite,
                                                            .domain = "link.example",
                                                            .iosBundleId = "app",
                                                            .appStoreId = "1",
                                                            .androidPackageName = "app"});
    if (fixture.Receive(longLink) != plain) {
        std::abort(); // A value did not survive a long link that the game made.
    }
    return 0;
}
