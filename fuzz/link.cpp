// A link that opened the game, such as a friend's challenge: its parameters, and the version that the challenge names.
// The game also builds such links from its own parameters, so what it joins must read back as it was.

#include "backend/links/UriHelper.h"
#include "backend/versions/Version.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace plinkary;

/// Keys go into a link as they are, so only plain ones can come back.
bool IsPlainKey(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LinkParams params = UriHelper::GetParams({reinterpret_cast<const char*>(data), size});
    if (const auto version = params.find("multiplayer_version"); version != params.end()) {
        const PV::Version theirs(version->second);
        static_cast<void>(theirs < PV::Version(1, 2, 3));
        static_cast<void>(theirs.ToString());
    }

    LinkParams plain;
    for (const auto& [key, value] : params) {
        if (IsPlainKey(key)) {
            plain[key] = value;
        }
    }
    if (UriHelper::GetParams("pv://redirect?" + UriHelper::JoinParams(plain)) != plain) {
        std::abort(); // A value did not survive a link that the game made.
    }
    return 0;
}
