/*
 * Uploads category databases to the editor service and downloads them again, checking that the
 * bytes come back unchanged under the same version and object name. Most tests build the requests
 * by hand and pass them straight to the service, which lets them choose the peer address and send
 * broken bodies. The last one goes through a real listener and HTTP client to show that the
 * hand-made form matches what a client sends. Files land in a temporary folder that belongs to the
 * fixture.
 */
#include "server/editor/EditorService.h"

#include "foundation/files/TemporaryFolder.h"
#include "server/http/HttpListener.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace plinkary::server {
namespace {

class EditorServiceTest : public testing::Test {
protected:
    // A request without a peer is accepted like a local one, so only the test about other machines
    // has to name an address.
    HttpResponse Download(std::string_view body, std::string peer = {}) const {
        HttpRequest request{.method = "POST", .url = "/editor/getConfig", .body = std::string(body)};
        request.peer = std::move(peer);
        return service.Handle(request, "getConfig");
    }

    HttpResponse Upload(const std::string& version, const std::string& obj, const std::string& file,
                        std::string peer = {}) const {
        HttpRequest request{.method = "POST", .url = "/editor/upload"};
        request.headers.Set("Content-Type", "multipart/form-data; boundary=XyZ");
        // Builds one form part: the boundary line, the header, an empty line and the value. The
        // line breaks must be CRLF, and the one after the value belongs to the next boundary, not
        // to the content.
        const auto field = [](std::string_view name, std::string_view value, std::string_view extra = {}) {
            return fmt::format("--XyZ\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", name, extra,
                               value);
        };
        request.body = field("version", version) + field("obj", obj) +
                       field("file", file, "; filename=\"CategoryDB.json\"") + "--XyZ--\r\n";
        request.peer = std::move(peer);
        return service.Handle(request, "upload");
    }

    // Declared before the service, so the folder exists when the service gets its path and is
    // removed only after the service is gone.
    TemporaryFolder folder;
    EditorService service{folder.Path() / "editor"};
};

TEST_F(EditorServiceTest, AnUploadedDatabaseIsWhatTheNextDownloadOfThatVersionGets) {
    EXPECT_EQ(Download("version=2.0.2&obj=PlinkaryVorn").status, 404);

    // The content holds a line break followed by two dashes, just as a boundary begins. It must
    // come back whole, so the parser has to compare the full boundary.
    ASSERT_EQ(Upload("2.0.2", "PlinkaryVorn", "{\"categories\":[]}\r\n--not the end").status, 200);
    ASSERT_EQ(Upload("3.0", "PlinkaryVorn", "b64text").status, 200);

    const HttpResponse plain = Download("version=2.0.2&obj=PlinkaryVorn");
    EXPECT_EQ(plain.status, 200);
    EXPECT_EQ(plain.body, "{\"categories\":[]}\r\n--not the end");
    // Versions are kept apart, the order of the parameters does not matter, and content that is
    // not JSON is returned as it was sent.
    EXPECT_EQ(Download("obj=PlinkaryVorn&version=3.0").body, "b64text");
    EXPECT_EQ(Download("version=2.0.2&obj=Other").status, 404);
}

TEST_F(EditorServiceTest, NamesThatLookLikePathsStayInsideTheFolder) {
    ASSERT_EQ(Upload("../../x", "../y", "data").status, 200);
    // The name still works as a key, with its slashes encoded in the query, although it cannot be
    // used as a path.
    EXPECT_EQ(Download("version=..%2F..%2Fx&obj=..%2Fy").body, "data");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
    // The service's own folder must be the only entry here. A file written one level up would make
    // the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(EditorServiceTest, RefusesCallersFromOtherMachinesAndMalformedRequests) {
    EXPECT_EQ(Upload("2.0.2", "PlinkaryVorn", "{}", "192.168.1.20").status, 403);
    EXPECT_EQ(Download("version=2.0.2&obj=PlinkaryVorn", "10.0.0.2").status, 403);
    // The loopback addresses of IPv4 and IPv6 both count as this machine.
    EXPECT_EQ(Upload("2.0.2", "PlinkaryVorn", "{}", "127.0.0.1").status, 200);
    EXPECT_EQ(Download("version=2.0.2&obj=PlinkaryVorn", "::1").status, 200);

    EXPECT_EQ(Download("version=2.0.2").status, 400);
    // The body breaks off inside the header of its first part, with neither a value nor a closing
    // boundary. The service must answer 400 rather than store a fragment.
    HttpRequest cut{.method = "POST", .url = "/editor/upload", .body = "--XyZ\r\nContent-Disposition: form-data"};
    cut.headers.Set("Content-Type", "multipart/form-data; boundary=XyZ");
    EXPECT_EQ(service.Handle(cut, "upload").status, 400);
}

TEST_F(EditorServiceTest, TakesUploadsOverHttp) {
    const HttpListener listener({}, [this](const HttpRequest& request) {
        // Cuts the prefix off the path, so that /editor/upload reaches the service as the action
        // upload, the form the other tests pass directly.
        return service.Handle(request, request.Path().substr(std::string_view("/editor/").size()));
    });
    httplib::Client client(listener.Address());
    const httplib::MultipartFormDataItems items{
        {"version", "2.0.2", "", ""},
        {"obj", "PlinkaryVorn", "", ""},
        {"file", "{\"categories\":[]}", "CategoryDB.json", "application/octet-stream"}};
    const auto uploaded = client.Post("/editor/upload", items);
    // The result is empty if the connection failed, and reading the status through it would then
    // be invalid. The test therefore stops here.
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->status, 200);

    const auto downloaded =
        client.Post("/editor/getConfig", "version=2.0.2&obj=PlinkaryVorn", "application/x-www-form-urlencoded");
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->body, "{\"categories\":[]}");
}

} // namespace
} // namespace plinkary::server
