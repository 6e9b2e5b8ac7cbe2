#pragma once

#include "content/localization/LocalizationSystem.h"
#include "engine/Object.h"
#include "foundation/Signal.h"
#include "tools/editor/EditorManagerCmd.h"

#include <memory>
#include <string>

namespace plinkary {

class CategoryDB;
class UIBuilder;
class UIManager;
class WebGLpopup;
using UIBuilderPtr = std::shared_ptr<UIBuilder>;

/// The category editor's one database, where it comes from and where it goes. The screens reach it by injection.
///
/// It loads from the local copy, else from the editor service, else from the copy shipped with the editor; a copy
/// that cannot be read is never stored over one that can.
class EditorManager final : public Object {
public:
    static constexpr std::string_view saveKey = "CategoryDB";
    static constexpr std::string_view versionPreference = "versionWebgl";

    /// One question, progress report or result at a time; the popup dialog shows whatever is here.
    struct Popup {
        bool visible = false;
        std::string title;
        std::string content;
        Callback<> ok;
        Callback<> cancel;
    };

    /// `shippedCopy` is the database as Base64 cipher text.
    explicit EditorManager(std::string shippedCopy);

    /// Null until the first load has ended.
    const std::shared_ptr<CategoryDB>& Database() const { return _database; }
    /// Throws when there is no database yet.
    EditorManagerCmd Cmd() const;

    std::string GetVersion() const;
    void SetVersion(const std::string& version);

    /// Loads the local copy, unless `reload` or there is none; else downloads.
    void Init(bool reload);
    void DownloadSuccess(const std::string& result);
    void DownloadFail(const std::string& error);

    /// The local copy becomes the database as plain JSON.
    void SaveDB() const;
    static void Save(std::string_view key, std::string_view data);
    /// Empty when there is no such file.
    static std::string Load(std::string_view key);
    /// Sends the database as it is now; edits made meanwhile wait for the next upload.
    void UploadCategoryDB(Callback<> success, Callback<> fail) const;
    /// Uploads behind a "processing" popup, which then shows `successText` or "Upload fail".
    void UploadAndReport(std::string successText);

    /// One of the editor's texts in the language in use; empty in a start-up without texts.
    template <class... Args>
    std::string Text(int key, const Args&... args) const {
        const auto* const localization = GetContainer().TryResolve<LocalizationSystem>();
        if (!localization) {
            return {};
        }
        if constexpr (sizeof...(Args) == 0) {
            return localization->GetString(key);
        } else {
            return localization->GetString(key, args...);
        }
    }

    // The popup.
    const Popup& GetPopup() const { return _popup; }
    /// Nothing when both texts are empty. Cancel hides the popup after its action; OK does not.
    void ShowPopup(std::string title, std::string content, Callback<> ok, Callback<> cancel);
    /// Download progress; two equal texts mean that it is complete.
    void ShowProcess(const std::string& text1, const std::string& text2);
    void HidePopup();
    void PopupOk() const { _popup.ok(); }
    void PopupCancel();

    /// After every load.
    Signal<> onDatabaseLoaded;
    Signal<> onPopupChanged;

private:
    void Use(std::shared_ptr<CategoryDB> database);
    void ShowPopupDialog();
    void ShowResult(int messageKey);

    Inject<UIManager> _uiManager{this};

    std::shared_ptr<CategoryDB> _database;
    std::string _version;
    std::string _shippedCopy;
    RoutineHandle _download;
    Popup _popup;
    UIBuilderPtr _popupDialog;
};

/// Reads a database in the version's form, or by its look: plain JSON starts with "{", anything else is cipher
/// text. Throws when it is neither.
std::shared_ptr<CategoryDB> ReadCategoryDatabase(std::string_view text, std::string_view version);
std::shared_ptr<CategoryDB> ReadCategoryDatabase(std::string_view text);

} // namespace plinkary
