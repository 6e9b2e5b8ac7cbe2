/*
 * Shows or prefetches remote pictures through one shared registry. Load and Download first look
 * for the address's id in Pictures, and otherwise send a cached request whose reply goes through
 * Store. Load ties its callbacks to the loader and compares the address again at each return,
 * while Download belongs to no loader.
 */
#include "content/images/ImageLoader.h"

#include "core/startup/Runner.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pictures.h"
#include "foundation/text/StringHash.h"

namespace plinkary {
namespace {

// Load and Download share this id, so a picture fetched ahead by Download is found by a later
// Load.
std::string PictureIdOf(std::string_view url) {
    return "remote/" + std::to_string(StringHash(url));
}

/// The first picture stored under an id stays. `done` hears whether the id has a picture.
void Store(const std::string& pictureId, const HttpResponse& response, Callback<bool> done) {
    if (!response.IsSuccess()) {
        // Nothing is passed to done here, which is how a failed request ends without a callback.
        return;
    }
    // Two requests for one address can overlap, and the later reply then finds the picture already
    // there.
    if (Pictures::Get().Exists(pictureId)) {
        done(true);
    } else {
        Pictures::Get().RegisterInBackground(pictureId, response.body, std::move(done));
    }
}

} // namespace

ImageLoader::ImageLoader() : image(this, ".") {}

void ImageLoader::Load(const std::string& url, OnLoaded callback) {
    // Clears first, so the previous picture does not stand in for the new one while it loads or
    // after it fails.
    SetSprite({});
    _url = url;
    if (url.empty()) {
        return;
    }
    const std::string pictureId = PictureIdOf(url);
    if (Pictures::Get().Exists(pictureId)) {
        SetSprite(pictureId);
        callback(pictureId);
        return;
    }
    // A reply for an address that this loader has since left is neither shown nor kept.
    const auto show = [this, url, pictureId, callback](bool stored) {
        // Registering takes time as well, so the address is compared once more. If B is loaded
        // while A's picture is being registered, A is stored but not shown.
        if (stored && url == _url) {
            SetSprite(pictureId);
            callback(pictureId);
        }
    };
    Runner::SendRequestCached(url, {this, [this, url, pictureId, show](const HttpResponse& response) {
                                        if (url == _url) {
                                            Store(pictureId, response, {this, show});
                                        }
                                    }});
}

void ImageLoader::SetSprite(std::string_view pictureId) {
    if (image) {
        image->SetSource(pictureId);
    }
}

void ImageLoader::Download(const std::string& url, OnLoaded callback) {
    if (url.empty()) {
        return;
    }
    const std::string pictureId = PictureIdOf(url);
    if (Pictures::Get().Exists(pictureId)) {
        callback(pictureId);
        return;
    }
    // A static method has no loader to own the request, so Pictures owns both callbacks.
    Runner::SendRequestCached(url, {&Pictures::Get(), [pictureId, callback](const HttpResponse& response) {
                                        Store(pictureId, response,
                                              {&Pictures::Get(), [pictureId, callback](bool stored) {
                                                   if (stored) {
                                                       callback(pictureId);
                                                   }
                                               }});
                                    }});
}

} // namespace plinkary
