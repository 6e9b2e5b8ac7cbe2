// A downloaded bundle and every asset in it. The input is the bundle's expected name, a line break, and its bytes.

#include "content/bundles/AssetBundle.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plinkary;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto end = input.find('\n');
    if (end == input.npos) {
        return -1;
    }
    const AssetBundlePtr bundle = AssetBundle::Open(input.substr(0, end), std::string(input.substr(end + 1)));
    if (bundle) {
        for (const std::string& name : bundle->AssetNames()) {
            static_cast<void>(bundle->Read(name));
        }
        bundle->Unload();
    }
    return 0;
}
