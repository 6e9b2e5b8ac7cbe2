/*
 * Compares the play logs on disk with a stored record of hashes and uploads those that differ.
 * Init loads the record from the preferences, then goes through the folder and sends the changed
 * logs as one list of requests. A log's success writes its new hash back to the record and saves
 * it. The record must be loaded first, or unchanged logs would look new and be sent again.
 */
#include "tools/qa/playlog/UploadFileSystem.h"

#include "backend/scheduler/BrainCloudSystem.h"
#include "engine/storage/Preferences.h"
#include "foundation/Log.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/StringHash.h"
#include "tools/qa/playlog/ProcessTesting.h"
#include "tools/qa/playlog/RequestUploadFile.h"
#include "tools/qa/wordlist/WordListKeys.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void UploadFileSystem::Init(std::string userName) {
    _userName = std::move(userName);
    LoadfileInfo();
    UploadAllFile();
}

void UploadFileSystem::LoadfileInfo() {
    const std::string text = Preferences::Get().GetString(WordListKeys::fileSync);
    Log::Info("Load Sync Data {}", text);
    if (text.empty()) {
        return;
    }
    try {
        _fileSyncInfos = Deserialize<std::vector<FileSyncInfo>>(text);
    } catch (const JsonError& error) {
        // Forgetting costs only a second upload of each log.
        Log::Warning("The play logs' upload record is unreadable: {}", error.what());
        _fileSyncInfos.clear();
    }
}

// Writes the whole list, including entries that still have hash 0 because their log's first upload
// has not succeeded yet.
void UploadFileSystem::SaveFileInfo() {
    const std::string text = Serialize(_fileSyncInfos);
    Log::Info("Save Sync Data {}", text);
    if (!text.empty()) {
        Preferences::Get().SetString(WordListKeys::fileSync, text);
        Preferences::Get().Save();
    }
}

// The reference points into the vector, and a later call that adds an entry may move the elements.
// Use it at once and look the entry up again afterwards.
UploadFileSystem::FileSyncInfo& UploadFileSystem::FindSyncInfo(const std::string& fileName) {
    for (FileSyncInfo& info : _fileSyncInfos) {
        if (info.fileName == fileName) {
            return info;
        }
    }
    return _fileSyncInfos.emplace_back(FileSyncInfo{.fileName = fileName});
}

void UploadFileSystem::UploadAllFile() {
    const std::filesystem::path folder = ProcessTesting::CombinePath("");
    RequestList requests;
    for (const std::filesystem::path& path : Files::List(folder)) {
        if (path.extension() != ".csv") {
            continue;
        }
        const std::string fileName = path.filename().string();
        const std::optional<std::string> text = Files::TryRead(path);
        // An unreadable log leaves the record untouched, so it is tried again at the next start.
        if (!text) {
            Log::Error("The play log {} cannot be read", path.string());
            continue;
        }
        const std::int32_t hash = StringHash(*text);
        // A log seen for the first time gets an entry with hash 0 here. That entry takes the real
        // hash when the upload succeeds.
        if (FindSyncInfo(fileName).hashCode == hash) {
            continue;
        }
        auto request = std::make_shared<RequestUploadFile>(FileUpload{
            .cloudPath = std::string(cloudPath),
            .cloudFilename = fileName,
            .shareable = true,
            .replaceIfExists = true,
            .localPath = path,
        });
        // Name and hash are captured by value because the answer comes after this loop has moved
        // on. The hash belongs to the text read above, so a log that changes later differs from it
        // at the next start and is sent again.
        request->OnSuccess.Connect(this, [this, fileName, hash] {
            FindSyncInfo(fileName).hashCode = hash;
            // Saving at each success keeps the finished uploads on record even if a later one
            // fails or the tool is closed.
            SaveFileInfo();
        });
        Log::Info("Upload file {} - localpath {} - cloudName {}", fileName, path.string(), fileName);
        requests.push_back(std::move(request));
    }
    // With nothing to send there would be no answer to take the loading cover away, so it is not
    // shown at all.
    if (requests.empty()) {
        return;
    }
    _uiManager->ShowLoading();
    // The cover goes either way: a failed log keeps its old hash and is offered again at the next start.
    _brainCloudSystem->Request(std::move(requests))
        ->SetOnSuccess({this, [this] { _uiManager->HideLoading(); }})
        .SetOnFailure({this, [this] { _uiManager->HideLoading(); }});
}

} // namespace plinkary
