/*
 * Drives the on-screen image loader and the file-keeping downloader against a mounted fake host. A
 * request goes through HttpClient to the fixture's handler, which counts it and answers with
 * whatever body holds at that moment. Replies need frames to arrive, so the tests run a few after
 * asking and then look at the list of loaded addresses, the file at pathForUrl or the sprite ids
 * handed back.
 */
#include "content/images/ImageDownloader.h"
#include "content/images/ImageLoader.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "foundation/files/Files.h"
#include "support/engine/ScreenTest.h"

namespace plinkary {
namespace {

const std::string site = "https://pictures.test/";

std::string Svg(const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)" + content + "</svg>";
}

class RemoteImageTest : public ScreenTest {
protected:
    RemoteImageTest() {
        // The handler captures the fixture rather than a copy of the body, so a test changes the
        // next reply just by assigning body.
        HttpClient::Get().Mount("pictures.test", [this](const HttpRequest&) {
            ++requests;
            return HttpResponse{.status = 200, .body = body};
        });
    }

    void Load(const std::string& url) {
        loader.Load(url, {&loader, [this, url] { loaded.push_back(url); }});
    }

    ImageLoader& loader = Instantiate<ImageLoader>(Node::Canvas(), "Picture");
    std::string body = Svg(R"(<rect width="8" height="8"/>)");
    std::vector<std::string> loaded;
    int requests = 0;
};

TEST_F(RemoteImageTest, OnlyTheLatestAddressIsShownAndItIsFetchedOnce) {
    // Both addresses are asked for before a frame runs. The reply for "a" arrives when "b" is
    // already wanted, so only "b" is reported, although both requests reach the host.
    Load(site + "a");
    Load(site + "b");
    RunFrames(3);
    EXPECT_THAT(loaded, testing::ElementsAre(site + "b"));
    const std::string shown = loader.image->GetSource();
    EXPECT_NE(shown, "");

    // An empty address takes the picture away at once. Asking for "b" again shows the same source
    // without a frame or a request, so the count is still 2: one for "a", one for "b".
    Load("");
    EXPECT_EQ(loader.image->GetSource(), "");
    Load(site + "b");
    EXPECT_EQ(loader.image->GetSource(), shown);
    EXPECT_EQ(requests, 2);

    Load(site + "a");
    RunFrames(3);
    EXPECT_EQ(requests, 3) << "the reply that came too late was not kept";
}

TEST_F(RemoteImageTest, ABodyThatIsNoPictureIsNeitherShownNorKept) {
    ImageDownloader downloader("banners");
    const std::string url = site + "Android/banner";
    // Copied because the loop below overwrites body, while the file must go on holding this first
    // picture.
    const std::string good = body;
    downloader.DownloadAndCacheImage(url);
    RunFrames(3);

    // The three bodies are nothing at all, markup that is not SVG, and an SVG that refers to a
    // file on the device. After each one the loader has reported nothing and the downloader's file
    // still holds the good picture.
    for (const std::string& bad : {std::string(), std::string("<html/>"), Svg(R"(<image href="/etc/passwd"/>)")}) {
        body = bad;
        Load(url);
        downloader.DownloadAndCacheImage(url);
        RunFrames(3);
        EXPECT_THAT(loaded, testing::IsEmpty());
        EXPECT_EQ(Files::Read(downloader.pathForUrl(url)), good);
    }
    std::map<std::string, std::string> sprites;
    // The placeholder becomes "Android", which leads to the banner kept above and gives it an id.
    // Nothing is kept for "other" and the host still sends the last bad body, so its id is empty.
    for (const std::string& address : {site + "{platform}/banner", site + "other"}) {
        downloader.GetSpriteLater(address,
                                  {&loader, [&sprites, address](const std::string& id) { sprites[address] = id; }});
    }
    RunFrames(3);
    using testing::Pair;
    EXPECT_THAT(sprites,
                testing::ElementsAre(Pair(site + "other", ""), Pair(site + "{platform}/banner", testing::Ne(""))));
}

TEST_F(RemoteImageTest, TheSamePictureAgainLeavesTheKeptFileAsItIs) {
    ImageDownloader downloader("banners");
    const std::string url = site + "banner";
    const std::filesystem::path path = downloader.pathForUrl(url);
    downloader.DownloadAndCacheImage(url);
    RunFrames(3);
    // Dating the file a day back makes a rewrite visible, since writing would move the time to the
    // present. The same body leaves the old time; a different one replaces the contents.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(path, old);

    downloader.DownloadAndCacheImage(url);
    RunFrames(3);
    EXPECT_EQ(std::filesystem::last_write_time(path), old);
    body = Svg(R"(<circle r="4"/>)");
    downloader.DownloadAndCacheImage(url);
    RunFrames(3);
    EXPECT_EQ(Files::TryRead(path), body);
}

TEST_F(RemoteImageTest, ADamagedPictureOnDiskIsReplacedByTheNextDownload) {
    ImageDownloader downloader("banners");
    const std::string url = site + "banner";
    const std::filesystem::path path = downloader.pathForUrl(url);
    // The path holds first half a picture, then a folder with a child. A plain remove refuses a
    // folder that is not empty, so the second round needs more than that to make room for the
    // file.
    for (const bool folder : {false, true}) {
        Files::Remove(path);
        if (folder) {
            std::filesystem::create_directories(path / "inside");
        } else {
            Files::WriteAtomically(path, body.substr(0, body.size() / 2));
        }
        downloader.DownloadAndCacheImage(url);
        RunFrames(3);
        EXPECT_EQ(Files::TryRead(path), body) << (folder ? "a folder" : "a cut file");
    }
}

} // namespace
} // namespace plinkary
