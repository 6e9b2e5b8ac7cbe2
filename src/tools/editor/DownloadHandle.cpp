#include "tools/editor/DownloadHandle.h"

#include "engine/net/HttpClient.h"
#include "foundation/Settings.h"
#include "foundation/crypto/SimpleCryptoHelper.h"
#include "foundation/text/Encoding.h"
#include "tools/editor/WebGlConstants.h"

namespace plinkary::DownloadHandle {
namespace {

constexpr std::string_view boundary = "----PlinkaryEditorBoundary7f3a";

std::string ServiceUrl(std::string_view path) {
    std::string base = Settings::Get("editorServiceUrl");
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base + std::string(path);
}

std::string FormField(std::string_view name, std::string_view value) {
    return fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary, name, value);
}

bool Succeeded(const HttpResponse& response) {
    return response.Arrived() && response.status < 400;
}

std::string ErrorText(const HttpResponse& response) {
    return response.Arrived() ? fmt::format("HTTP {}", response.status) : response.error;
}

} // namespace

std::string Encode(const std::string& json, std::string_view version) {
    return version == plainVersion ? json : SimpleCryptoHelper::Encrypt(json);
}

Routine Download(std::string version, Callback<const std::string&> success, Callback<const std::string&> fail,
                 Callback<const std::string&, const std::string&> processDownload) {
    processDownload("1", "2");
    HttpRequest request{.method = "POST", .url = ServiceUrl("/getConfig")};
    request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    request.body =
        fmt::format("version={}&obj={}", PercentEncode(version), PercentEncode(WebGlConstants::BUCKET_OBJECT));
    const HttpResponse response = co_await HttpClient::Get().Fetch(std::move(request));
    if (Succeeded(response)) {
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
    if (body.empty()) {
        Log::Warning("The database cannot be enciphered");
        fail();
        co_return;
    }
    co_await UploadProcess(target, body, std::move(obj), std::move(version), std::move(success), std::move(fail));
}

Routine UploadProcess(std::string url, std::string data, std::string obj, std::string version, Callback<> success,
                      Callback<> fail) {
    HttpRequest request{.method = "POST", .url = std::move(url)};
    request.headers.Set("Content-Type", fmt::format("multipart/form-data; boundary={}", boundary));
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
