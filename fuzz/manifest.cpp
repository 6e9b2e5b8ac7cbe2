// The manifest of the downloadable bundles. An input that starts with '{' is the manifest's JSON, which is packed
// first so that mutations reach the record reader; any other is the manifest bundle's bytes as downloaded. What is read
// must survive being packed again.

#include "content/bundles/AssetBundle.h"
#include "content/bundles/AssetBundleManifest.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plinkary;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with('{')) {
        bytes =
            AssetBundle::Pack(AssetBundleManifest::ASSET_BUNDLE_MANIFEST_NAME, {{"AssetBundleManifest.json", bytes}});
    }
    if (const auto manifest = AssetBundleManifest::Open(std::move(bytes))) {
        for (const std::string& name : manifest->GetAllAssetBundleNames()) {
            static_cast<void>(AssetBundleManifest::IsBuiltinAssetBundle(name));
        }
        static_cast<void>(manifest->GetRemoteAssetBundleNames());
        // Packed again, what was read must read the same.
        const auto again = AssetBundleManifest::Open(manifest->Pack());
        if (!again || again->GetAllAssetBundleNames() != manifest->GetAllAssetBundleNames()) {
            std::abort();
        }
        for (const std::string& name : manifest->GetAllAssetBundleNames()) {
            if (again->HashOf(name) != manifest->HashOf(name)) {
                std::abort();
            }
        }
    }
    return 0;
}
