#pragma once

#include "engine/scene/Component.h"
#include "foundation/json/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plinkary {

class BrainCloudSystem;
class UIManager;

/// Sends every play log whose text has changed since its last upload, once the tester is signed in.
class UploadFileSystem final : public Component {
public:
    static constexpr std::string_view cloudPath = "word_list/";

    struct FileSyncInfo {
        PV_RECORD(FileSyncInfo, (), fileName, hashCode)
        std::string fileName;
        /// The log's string hash at its last successful upload.
        std::int32_t hashCode = 0;
    };

    void Init(std::string userName);
    void LoadfileInfo();
    void UploadAllFile();
    /// Adds an entry when there is none.
    FileSyncInfo& FindSyncInfo(const std::string& fileName);
    void SaveFileInfo();

    const std::vector<FileSyncInfo>& SyncInfos() const { return _fileSyncInfos; }

private:
    Inject<BrainCloudSystem> _brainCloudSystem{this};
    Inject<UIManager> _uiManager{this};
    std::vector<FileSyncInfo> _fileSyncInfos;
    std::string _userName;
};

} // namespace plinkary
