/*
 * Fetches a configuration from the editor's service and uploads a database to it, reporting
 * through callbacks. A download posts a form, polls about once a second for progress, then awaits
 * the response. An upload first encodes the JSON according to the version, then sends it as a
 * multipart form. Both judge the response by the same rule and end in exactly one of the success
 * and fail callbacks.
 */
#include "tools/editor/DownloadHandle.h"

#include "engine/net/HttpClient.h"
#include "foundation/Settings.h"
#include "foundation/crypto/SimpleCryptoHelper.h"
#include "foundation/text/Encoding.h"
#include "tools/editor/WebGlConstants.h"

#include <cmath>
#include <memory>
#include <utility>

namespace plinkary::DownloadHandle {
namespace {

// Must not occur in the uploaded data, or the receiver would split the file there. The header
// carries it bare, each part puts two dashes before it, and the closing line adds two more after
// it.
constexpr std::string_view boundary = "----PlinkaryEditorBoundary7f3a";

std::string ServiceUrl(std::string_view path) {
    std::string base = Settings::Get("editorServiceUrl");
    // Every path passed in begins with a slash, so all trailing ones are removed to avoid a double
    // slash. An empty setting leaves just the path.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base + std::string(path);
}

std::string FormField(std::string_view name, std::string_view value) {
    return fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary, name, value);
}

bool Succeeded(const HttpResponse& response) {
    // Any status below 400 counts, so 302 passes and 404 fails. A response that never arrived
    // fails whatever its status.
    return response.Arrived() && response.status < 400;
}

std::string ErrorText(const HttpResponse& response) {
    return response.Arrived() ? fmt::format("HTTP {}", response.status) : response.error;
}

} // namespace

std::pair<double, double> DownloadProgress(std::int64_t received, std::int64_t expected) {
    // Rounds half to even, as the default floating-point mode does.
    const auto round = [](double value) { return std::nearbyint(value * 100) / 100; };
    const double megabytes = static_cast<double>(received) / 1024 / 1024;
    // Dividing the megabytes by the fraction gives the expected size: 1572864 of 3145728 bytes is
    // 1.5 at a fraction of 0.5, so the pair is 1.5 and 3. With no known length the fraction is 0,
    // and the second value is not a finite number.
    const double fraction = expected > 0 ? static_cast<double>(received) / static_cast<double>(expected) : 0.0;
    return {round(megabytes), round(megabytes / fraction)};
}

std::string Encode(const std::string& json, std::string_view version) {
    return version == plainVersion ? json : SimpleCryptoHelper::Encrypt(json);
}

// The strings are taken by value because the coroutine suspends and goes on using them after the
// caller's arguments may be gone.
Routine Download(std::string version, Callback<const std::string&> success, Callback<const std::string&> fail,
                 Callback<const std::string&, const std::string&> processDownload) {
    processDownload("1", "2");
    HttpRequest request{.method = "POST", .url = ServiceUrl("/getConfig")};
    request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    // Both values are percent-encoded, so an `&` or `=` inside one cannot break the form into
    // other fields.
    request.body =
        fmt::format("version={}&obj={}", PercentEncode(version), PercentEncode(WebGlConstants::BUCKET_OBJECT));
    // Shared between this routine and the progress callback, so the pair lives as long as either
    // needs it. The total of -1 stands until the first report and counts as unknown.
    const auto received = std::make_shared<std::pair<std::int64_t, std::int64_t>>(0, -1);
    HttpOptions options;
    options.onProgress = Callback<std::int64_t, std::int64_t>::Unowned(
        [received](std::int64_t bytes, std::int64_t total) { *received = {bytes, total}; });
    const PendingResponse pending = HttpClient::Get().Fetch(std::move(request), std::move(options));
    const auto arrived = [&pending] { return pending.response->has_value(); };
    while (!arrived()) {
        // A download that ends within the second reports no progress line.
        for (int tenth = 0; tenth < 10 && !arrived(); ++tenth) {
            co_await WaitForSeconds(0.1s);
        }
        if (arrived()) {
            break;
        }
        const auto [megabytes, total] = DownloadProgress(received->first, received->second);
        const std::string done = fmt::format("{}", megabytes);
        const std::string expected = fmt::format("{}", total);
        Log::Info("{} / {}", done, expected);
        processDownload(done, expected);
    }
    // The response is already there when the loop ends, so this only collects it.
    const HttpResponse response = co_await pending;
    if (Succeeded(response)) {
        // Only the log line is cut to 200 bytes; the callback gets the whole body.
        Log::Info("Download complete! {}",
                  response.body.size() > 200 ? response.body.substr(0, 200) + "..." : response.body);
        processDownload("complete", "complete");
        success(response.body);
    } else {
        Log::Warning("{}", ErrorText(response));
        Log::Warning("{}", response.status);
        fail(ErrorText(response));
    }
}

Routine UploadToS3(std::string jsonData, std::string obj, std::string version, Callback<> success, Callback<> fail) {
    const std::string target = ServiceUrl("/upload");
    co_await NextFrame();
    const std::string body = Encode(jsonData, version);
    // An empty body is taken as a failed encoding, so `fail` is called and nothing is sent.
    if (body.empty()) {
        Log::Warning("The database cannot be enciphered");
        fail();
        co_return;
    }
    // Awaited, so this routine ends only after the upload has called one of its callbacks.
    co_await UploadProcess(target, body, std::move(obj), std::move(version), std::move(success), std::move(fail));
}

Routine UploadProcess(std::string url, std::string data, std::string obj, std::string version, Callback<> success,
                      Callback<> fail) {
    HttpRequest request{.method = "POST", .url = std::move(url)};
    request.headers.Set("Content-Type", fmt::format("multipart/form-data; boundary={}", boundary));
    // The parts go version, object name, file. Each field ends with its own line break, so the
    // next boundary starts on a new line, and the blank line after the file's headers marks where
    // its data begins.
    request.body = FormField("version", version) + FormField("obj", obj) +
                   fmt::format("--{}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"CategoryDB.json\"\r\n"
                               "Content-Type: application/octet-stream\r\n\r\n",
                               boundary) +
                   data + fmt::format("\r\n--{}--\r\n", boundary);
    const HttpResponse response = co_await HttpClient::Get().Fetch(std::move(request));
    if (Succeeded(response)) {
        Log::Info("Upload complete! {}", response.body);
        success();
    } else {
        Log::Warning("{}", ErrorText(response));
        Log::Warning("{}", response.status);
        fail();
    }
}

} // namespace plinkary::DownloadHandle
