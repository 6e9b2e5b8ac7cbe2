#pragma once

#include "engine/scene/Child.h"

namespace plinkary {

class Image;

/// Fills the Picture that it sits on from an address. What it has fetched is kept for as long as the process runs.
///
/// Failures are silent: the picture stays empty and no callback comes. The Picture's `crop` makes it cover its box.
class ImageLoader final : public Component {
public:
    /// Gets an id that any Picture can show.
    using OnLoaded = Callback<const std::string&>;

    ImageLoader();

    /// Only the latest address fills the picture. An empty one just clears it.
    void Load(const std::string& url, OnLoaded callback = {});
    void SetSprite(std::string_view pictureId);

    /// Fetches into the same cache without showing anything.
    static void Download(const std::string& url, OnLoaded callback);

    Child<Image> image;

private:
    std::string _url;
};

} // namespace plinkary
