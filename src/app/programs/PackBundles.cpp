// Packs the game's bundles and their manifest. Run by the build: see cmake/Bundles.cmake.

#include "content/bundles/AssetBundle.h"
#include "content/bundles/AssetBundleManifest.h"
#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"

#include <iostream>

using namespace plinkary;

namespace {

/// Each line of the list is a bundle's name, "=" and one of its files.
std::map<std::string, AssetBundle::Contents> ReadSources(const std::filesystem::path& list) {
    std::map<std::string, AssetBundle::Contents> bundles;
    for (const std::string& line : Split(Files::Read(list), '\n', SplitOptions::RemoveEmpty)) {
        const std::size_t separator = line.find('=');
        // The first "=" separates, so a path may hold more of them: "menu=art/a=b.png" gives the
        // bundle "menu" and the file "art/a=b.png".
        const std::string name = line.substr(0, separator);
        const std::filesystem::path file = line.substr(separator + 1);
        // The name also becomes the file's name in the output folder. "Menu" is refused because it
        // differs from its lower-case form.
        if (!AssetBundleManifest::IsValidBundleName(name) || name != ToLower(name)) {
            throw std::runtime_error(name + ": a bundle needs a plain name in lower case");
        }
        if (file.extension() == ".qml" || file.extension() == ".js") {
            throw std::runtime_error(file.string() + ": bundles can be downloaded, so they carry no code");
        }
        // The key leaves out the folder, so file names within one bundle must be distinct: a later
        // "icon.png" takes the place of an earlier one.
        bundles[name][file.filename()] = Files::Read(file);
    }
    return bundles;
}

/// Unlike saved data, what ships must be readable by whoever runs the game.
void WriteShared(const std::filesystem::path& file, std::string_view bytes) {
    using enum std::filesystem::perms;
    std::filesystem::create_directories(file.parent_path());
    Files::WriteAtomically(file, bytes);
    // This follows the write because the file must exist by then. The permissions are added to
    // those it has, and none is taken away.
    std::filesystem::permissions(file, group_read | others_read, std::filesystem::perm_options::add);
}

// ReadSources reads the whole list before the loop begins, so a refused name or file throws before
// a bundle is written. The map hands out the bundles sorted by name, whatever the order of the
// list.
void Pack(const std::filesystem::path& list, const std::filesystem::path& folder) {
    AssetBundleManifest manifest;
    for (const auto& [name, files] : ReadSources(list)) {
        const std::string bytes = AssetBundle::Pack(name, files);
        WriteShared(folder / name, bytes);
        // The manifest is given the very bytes that were written, so its entry describes the
        // shipped file. It is written after the loop, when it knows every bundle.
        manifest.Add(name, bytes);
    }
    WriteShared(folder / AssetBundleManifest::ASSET_BUNDLE_MANIFEST_NAME, manifest.Pack());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: pack-bundles LIST FOLDER\n";
        return 2;
    }
    try {
        Pack(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
