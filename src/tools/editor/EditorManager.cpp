/*
 * Keeps the category database that the editor works on, loading it from disk, the service or the
 * shipped text and writing it back. Init tries the saved copy first and otherwise starts a
 * download, which ends in DownloadSuccess or DownloadFail. Each of these paths hands its result to
 * Use, which swaps the database and then signals. Progress, results and questions share the one
 * _popup record, which ShowPopupDialog brings to the screen. Cmd, and with it saving and
 * uploading, needs a finished load.
 */
#include "tools/editor/EditorManager.h"

#include "TranslationKeys/Editor.h"
#include "content/localization/LocalizationSystem.h"
#include "core/startup/Runner.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "foundation/crypto/SimpleCryptoHelper.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"
#include "tools/editor/DownloadHandle.h"
#include "tools/editor/WebGlConstants.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

std::filesystem::path WebGlConstants::LOCAL_SAVE_PATH() {
    return Folders::PersistentData() / "Save";
}

namespace {

std::filesystem::path FileOf(std::string_view key) {
    return WebGlConstants::LOCAL_SAVE_PATH() / (std::string(key) + ".json");
}

std::shared_ptr<CategoryDB> ReadPlain(std::string_view json) {
    auto database = std::make_shared<CategoryDB>(Deserialize<CategoryDB>(json));
    return database;
}

// An empty result from Decrypt counts as failure and becomes an exception, so Init and
// DownloadSuccess handle it in the same catch as unreadable JSON.
std::shared_ptr<CategoryDB> ReadCipher(std::string_view text) {
    const std::string json = SimpleCryptoHelper::Decrypt(text);
    if (json.empty()) {
        throw std::invalid_argument("the cipher text cannot be deciphered");
    }
    return ReadPlain(json);
}

} // namespace

std::shared_ptr<CategoryDB> ReadCategoryDatabase(std::string_view text, std::string_view version) {
    return version == DownloadHandle::plainVersion ? ReadPlain(text) : ReadCipher(text);
}

// Used for the saved copy, which may be in either form: a download is saved as it arrived, while
// SaveDB writes plain JSON. Only the first 64 characters are trimmed and tested, so two spaces
// before "{" still mean plain JSON, but 64 spaces would send the text to ReadCipher.
std::shared_ptr<CategoryDB> ReadCategoryDatabase(std::string_view text) {
    const std::string start = TrimStart(text.substr(0, std::min<std::size_t>(text.size(), 64)));
    return start.starts_with('{') ? ReadPlain(text) : ReadCipher(text);
}

EditorManager::EditorManager(std::string shippedCopy) : _shippedCopy(std::move(shippedCopy)) {
    _version = Preferences::Get().GetString(versionPreference, DownloadHandle::plainVersion);
}

// The returned object holds a reference into the current database, so it must not be kept across a
// load: Use drops the manager's hold on the old one.
EditorManagerCmd EditorManager::Cmd() const {
    if (!_database) {
        throw std::logic_error("The category editor has no database yet");
    }
    return EditorManagerCmd(*_database);
}

std::string EditorManager::GetVersion() const {
    return _version.empty() ? std::string(DownloadHandle::plainVersion) : _version;
}

void EditorManager::SetVersion(const std::string& version) {
    _version = version;
    Log::Info("version {}", version);
    Preferences::Get().SetString(versionPreference, version);
}

void EditorManager::Init(bool reload) {
    if (!reload) {
        const std::string text = Load(saveKey);
        if (!text.empty()) {
            try {
                Use(ReadCategoryDatabase(text));
                ShowProcess("complete", "complete");
                return;
            } catch (const std::exception& error) {
                Log::Warning("The editor's saved copy cannot be read: {}", error.what());
            }
        }
    }
    // A download still running is stopped first, so that its callbacks do not replace the database
    // or the popup after the new one has begun.
    _download.Stop();
    _download = StartCoroutine(DownloadHandle::Download(GetVersion(), {this, &EditorManager::DownloadSuccess},
                                                        {this, &EditorManager::DownloadFail},
                                                        {this, &EditorManager::ShowProcess}));
}

void EditorManager::DownloadSuccess(const std::string& result) {
    std::shared_ptr<CategoryDB> database;
    try {
        database = ReadCategoryDatabase(result, GetVersion());
    } catch (const std::exception& error) {
        // Unreadable text takes the same way out as a failed transfer, so the saved copy and then
        // the shipped one are tried.
        DownloadFail(error.what());
        return;
    }
    // Read first, so that nothing unreadable replaces the saved copy.
    Save(saveKey, result);
    Use(std::move(database));
}

void EditorManager::DownloadFail(const std::string& error) {
    Log::Warning("The category database was not downloaded: {}", error);
    const std::string saved = Load(saveKey);
    if (!saved.empty()) {
        try {
            Use(ReadCategoryDatabase(saved));
            ShowResult(TranslationKeys::Editor::using_saved_copy);
            return;
        } catch (const std::exception& failure) {
            Log::Warning("The editor's saved copy cannot be read: {}", failure.what());
        }
    }
    // Reached only when the saved copy is missing, empty or unreadable, so nothing usable is
    // overwritten. The shipped text is cipher text whatever the version is, hence ReadCipher
    // directly.
    Save(saveKey, _shippedCopy);
    Use(ReadCipher(_shippedCopy));
    ShowResult(TranslationKeys::Editor::using_shipped_copy);
}

// The database is in place before the signal, so listeners that call Database or Cmd get the new
// one.
void EditorManager::Use(std::shared_ptr<CategoryDB> database) {
    _database = std::move(database);
    onDatabaseLoaded.Emit();
}

void EditorManager::ShowResult(int messageKey) {
    ShowPopup({}, Text(messageKey), {this, &EditorManager::HidePopup}, nullptr);
}

void EditorManager::SaveDB() const {
    Save(saveKey, Cmd().ExportJson());
}

void EditorManager::Save(std::string_view key, std::string_view data) {
    Files::CreatePrivateDirectory(WebGlConstants::LOCAL_SAVE_PATH());
    Files::WriteAtomically(FileOf(key), data);
}

std::string EditorManager::Load(std::string_view key) {
    return Files::TryRead(FileOf(key)).value_or("");
}

// The JSON is made here, before the routine is started, and UploadToS3 is given the current
// version to choose its form.
void EditorManager::UploadCategoryDB(Callback<> success, Callback<> fail) const {
    Runner::StartCoroutine(DownloadHandle::UploadToS3(Cmd().ExportJson(), std::string(WebGlConstants::BUCKET_OBJECT),
                                                      GetVersion(), std::move(success), std::move(fail)));
}

void EditorManager::UploadAndReport(std::string successText) {
    const auto report = [this](const std::string& text) {
        HidePopup();
        ShowPopup({}, text, {this, &EditorManager::HidePopup}, nullptr);
    };
    UploadCategoryDB({this, [report, successText] { report(successText); }},
                     {this, [this, report] { report(Text(TranslationKeys::Editor::upload_fail)); }});
    ShowPopup({}, Text(TranslationKeys::Editor::processing), nullptr, nullptr);
}

void EditorManager::ShowPopup(std::string title, std::string content, Callback<> ok, Callback<> cancel) {
    if (title.empty() && content.empty()) {
        return;
    }
    _popup.visible = true;
    _popup.title = std::move(title);
    _popup.content = std::move(content);
    _popup.ok = std::move(ok);
    _popup.cancel = std::move(cancel);
    ShowPopupDialog();
}

// Only the equality of the texts counts: ("1", "2") shows the downloading text with the version
// and no OK action, ("complete", "complete") the finished text with one. The figures themselves
// are not displayed.
void EditorManager::ShowProcess(const std::string& text1, const std::string& text2) {
    _popup.visible = true;
    _popup.title.clear();
    _popup.cancel = nullptr;
    if (text1 == text2) {
        _popup.content = Text(TranslationKeys::Editor::download_complete);
        _popup.ok = {this, &EditorManager::HidePopup};
    } else {
        _popup.content = Text(TranslationKeys::Editor::downloading, GetVersion());
        _popup.ok = nullptr;
    }
    ShowPopupDialog();
}

void EditorManager::HidePopup() {
    _popup = {};
    onPopupChanged.Emit();
}

void EditorManager::PopupCancel() {
    // A copy, since the action may itself replace or clear _popup, and with it the callback being
    // run.
    const Callback<> cancel = _popup.cancel;
    cancel();
    HidePopup();
}

void EditorManager::ShowPopupDialog() {
    onPopupChanged.Emit();
    // While a dialog is up, the signal above is all that a change of content sends; a new dialog
    // is made only when there is none and a UIManager exists.
    if (_uiManager && !_popupDialog) {
        _popupDialog = _uiManager->Show<WebGLpopup>();
        _popupDialog->AddEventOnHide({this, [this] {
                                          _popupDialog = nullptr;
                                          // Something new was asked while the last one was leaving.
                                          if (_popup.visible) {
                                              ShowPopupDialog();
                                          }
                                      }});
    }
}

} // namespace plinkary
