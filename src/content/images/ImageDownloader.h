#pragma once

#include "foundation/Callback.h"

#include <filesystem>
#include <string>

namespace plinkary {

/// Keeps downloaded pictures as files, one for each address, so that later runs can show them at once.
class ImageDownloader {
public:
    /// Names the folder inside the data folder.
    explicit ImageDownloader(std::string identify) : _identify(std::move(identify)) {}

    /// Always downloads. A failure, a body that is no picture or the same bytes again leave the old file alone.
    void DownloadAndCacheImage(const std::string& url) const;
    bool IsCached(std::string_view url) const;

    /// Reads the file anew, and gives an id that any Picture can show. Empty when there is no picture.
    std::string GetTexture(std::string_view url) const;
    /// The same for an address with placeholders, read and drawn on a worker once a run: a banner's picture took the
    /// frame that showed it 14 M instructions. `done` hears the id, empty when there is no picture.
    void GetSpriteLater(const std::string& url, Callback<const std::string&> done) const;

    std::filesystem::path pathForUrl(std::string_view url) const;
    std::filesystem::path folderPath() const;

private:
    std::string _identify;
};

} // namespace plinkary
