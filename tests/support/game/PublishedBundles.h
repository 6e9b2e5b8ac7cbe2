#pragma once

#include "content/bundles/AssetBundle.h"
#include "content/bundles/AssetBundleManifest.h"
#include "content/bundles/AssetManager.h"
#include "foundation/files/Files.h"

namespace plinkary {

/// A bundle whose one asset, "note", holds the text.
inline std::string NoteBundle(const std::string& name, const std::string& text) {
    return AssetBundle::Pack(name, {{"note.txt", text}});
}

/// Has the server inside the game offer such bundles beside the shipped ones.
inline void PublishBundles(const std::filesystem::path& dataDir, const std::map<std::string, std::string>& notes) {
    const std::filesystem::path folder = dataDir / "server/content/bundles";
    auto manifest =
        AssetBundleManifest::Open(Files::Read(AssetManager::GetStreamingAssetBundlePath() / "bundle_manifest")).value();
    for (const auto& [name, text] : notes) {
        const std::string bytes = NoteBundle(name, text);
        Files::WriteAtomically(folder / name, bytes);
        manifest.Add(name, bytes);
    }
    Files::WriteAtomically(folder / "bundle_manifest", manifest.Pack());
}

/// The files of a folder, by name.
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::filesystem::path& file : Files::List(folder)) {
        files[file.filename()] = Files::Read(file);
    }
    return files;
}

} // namespace plinkary
