// A link that opened the game, such as a friend's challenge: its parameters, and the version that the challenge names.
// The game also builds such links from its own parameters, so what it joins must read back as it was.

#include "FuzzTarget.h"
#include "backend/links/UriHelper.h"
#include "backend/versions/Version.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace plinkary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LinkParams params = UriHelper::GetParams({reinterpret_cast<const char*>(data), size});
    if (const auto version = params.find("multiplayer_version"); version != params.end()) {
        const PV::Version theirs(version->second);
        static_cast<void>(theirs < PV::Version(1, 2, 3));
        static_cast<void>(theirs.ToString());
    }

    const LinkParams plain = fuzz::PlainParams(params);
    if (UriHelper::GetParams("pv://redirect?" + UriHelper::JoinParams(plain)) != plain) {
        std::abort(); // A value did not survive a link that the game made.
    }
    return 0;
}
