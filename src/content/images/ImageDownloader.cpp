/*
 * Moves pictures between the network, a folder of files and the Pictures registry. A download is
 * checked and written on a pool thread. Reading back goes through GetTexture on the calling
 * thread, or through GetSpriteLater, which reads on the pool and reports to its callback. The
 * file's name and the picture's id both come from pathForUrl, so the methods agree on them.
 */
#include "content/images/ImageDownloader.h"

#include "content/UrlFormatter.h"
#include "engine/ThreadPool.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Folders.h"
#include "engine/widgets/Pictures.h"
#include "foundation/files/Files.h"
#include "foundation/text/StringHash.h"

namespace plinkary {

void ImageDownloader::DownloadAndCacheImage(const std::string& url) const {
    // The path is worked out now and captured by value without this, so the reply may come after
    // the downloader is gone.
    const auto store = [path = pathForUrl(url)](const HttpResponse& response) {
        if (!response.IsSuccess()) {
            return;
        }
        // Checking the bytes draws the whole picture, and the write waits for the disk: neither belongs in a frame.
        ThreadPool::Run([path, bytes = response.body] {
            // Each start downloads the banners again, and most often gets what was checked and kept the last time.
            if (Files::TryRead(path) == bytes || !Pictures::IsPicture(bytes)) {
                return;
            }
            try {
                // A folder in the picture's place would refuse this and every later download.
                if (std::error_code error; std::filesystem::is_directory(path, error)) {
                    Files::Remove(path);
                }
                Files::WriteAtomically(path, bytes);
            } catch (const std::filesystem::filesystem_error& error) {
                Log::Warning("Cannot keep a downloaded picture: {}", error.what());
            }
        });
    };
    HttpClient::Get().Send({.url = url}, HttpCallback::Unowned(store));
}

bool ImageDownloader::IsCached(std::string_view url) const {
    // With an error code, a path that cannot be examined counts as not cached instead of throwing.
    std::error_code unreachable;
    return std::filesystem::exists(pathForUrl(url), unreachable);
}

std::string ImageDownloader::GetTexture(std::string_view url) const {
    const std::filesystem::path path = pathForUrl(url);
    const std::string pictureId = _identify + '/' + path.filename().string();
    const auto bytes = Files::TryRead(path);
    return bytes && Pictures::Get().Register(pictureId, *bytes) ? pictureId : "";
}

void ImageDownloader::GetSpriteLater(const std::string& url, Callback<const std::string&> done) const {
    if (url.empty()) {
        done({});
        return;
    }
    // The placeholders are filled in before hashing, so this finds a file that was downloaded
    // under the finished address.
    const std::filesystem::path path = pathForUrl(UrlFormatter::Format(url));
    std::string pictureId = _identify + '/' + path.filename().string();
    if (Pictures::Get().Exists(pictureId)) {
        done(pictureId);
        return;
    }
    // The worker fills this shared slot and the continuation empties it. It stays without a value
    // when the file cannot be read.
    auto bytes = std::make_shared<std::optional<std::string>>();
    // Taken before done is moved into the continuation, which is tied to the same owner.
    const Lifetime owner = done.GetOwner();
    ThreadPool::Run([path, bytes] { *bytes = Files::TryRead(path); },
                    {owner, [bytes, pictureId = std::move(pictureId), done = std::move(done)] {
                         if (!*bytes) {
                             done({});
                             return;
                         }
                         Pictures::Get().RegisterInBackground(
                             pictureId, std::move(**bytes),
                             {done.GetOwner(), [pictureId, done](bool shown) { done(shown ? pictureId : ""); }});
                     }});
}

std::filesystem::path ImageDownloader::pathForUrl(std::string_view url) const {
    // The name is the hash in decimal digits, with no extension. A change to the hash would leave
    // the files already kept unfound.
    return folderPath() / std::to_string(StringHash(url));
}

std::filesystem::path ImageDownloader::folderPath() const {
    return Folders::PersistentData() / _identify;
}

} // namespace plinkary
