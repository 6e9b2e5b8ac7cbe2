// A link that opened the game, such as a friend's challenge: its parameters, and the version that the challenge names.

#include "backend/links/UriHelper.h"
#include "backend/versions/Version.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plinkary;
    const LinkParams params = UriHelper::GetParams({reinterpret_cast<const char*>(data), size});
    if (const auto version = params.find("multiplayer_version"); version != params.end()) {
        const PV::Version theirs(version->second);
        static_cast<void>(theirs < PV::Version(1, 2, 3));
        static_cast<void>(theirs.ToString());
    }
    static_cast<void>(UriHelper::GetParams("?" + UriHelper::JoinParams(params)));
    return 0;
}
