#pragma once

#include "core/saves/ProfileData.h"
#include "engine/Object.h"

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>

namespace plinkary {

class ICryptoPlugin;
class SaveFiles;

struct GlobalDataNotLoadedException : std::logic_error {
    GlobalDataNotLoadedException() : std::logic_error("GlobalDataNotLoadedException") {}
};

struct ProfileDataNotLoadedException : std::logic_error {
    ProfileDataNotLoadedException() : std::logic_error("ProfileDataNotLoadedException") {}
};

struct ProfileNameIsNullException : std::invalid_argument {
    ProfileNameIsNullException() : std::invalid_argument("ProfileNameIsNullException") {}
};

/// The save store: the install's records in one file, and each record of the player's profile in its own.
/// A write that the disk refuses is kept and tried again (`FailedWrites`); the last good file stays until then.
class GameData final : public Object {
public:
    static constexpr std::string_view GLOBAL_DATA_FILE_NAME = "Global.dat";
    static constexpr std::string_view PROFILE_DATA_FOLDER_NAME = "Profiles";
    static constexpr std::string_view PROFILE_DATA_DEFAULT_NAME = "default";

    /// The store of the latest start-up, for code that is not injected. Throws before the first.
    static GameData& Instance();

    explicit GameData(std::unique_ptr<ICryptoPlugin> cryptoPlugin);
    ~GameData() override;

    /// Never null: a missing record is created, and written when it is first saved. These throw when the data is
    /// not loaded, and for a type that the `SaveLayout` does not list.
    template <std::derived_from<IProfileData> T>
    std::shared_ptr<T> GetProfileData() const {
        return Listed(RequireProfile().GetData<T>());
    }
    template <std::derived_from<IGlobalData> T>
    std::shared_ptr<T> GetGlobalData() const {
        return Listed(RequireGlobal().GetData<T>());
    }

    /// The aggregates; null while not loaded.
    const std::shared_ptr<ProfileData>& CurrentProfile() const { return _profileData; }
    const std::shared_ptr<GlobalData>& CurrentGlobalData() const { return _globalData; }
    bool IsProfileDataLoaded() const { return _profileData != nullptr; }
    bool IsGlobalDataLoaded() const { return _globalData != nullptr; }

    template <std::derived_from<IProfileData> T>
    bool SaveProfileData() {
        return SaveProfileData(GetProfileData<T>().get());
    }
    /// Does nothing for null, or while no profile is loaded. False when the disk refused the file.
    bool SaveProfileData(const IProfileData* data);
    /// The same, for a record saved so often that the caller should wait neither for its encoding nor for the disk:
    /// `snapshot` is a copy of the record that nothing changes any more. Each file is still replaced whole, and a later
    /// save of the record, in either way, wins.
    void SaveProfileDataInBackground(std::shared_ptr<const IProfileData> snapshot);
    /// The same, from a copy of a record whose members are all values.
    template <std::derived_from<IProfileData> T>
    void SaveProfileDataInBackground(const T& record) {
        SaveProfileDataInBackground(std::make_shared<const T>(record));
    }
    /// While one lives, a record that is saved again within it is written once more when the outermost one ends, not
    /// at each save: a bot's turn saved the statistics five times. The first save of each record, and every save
    /// that lands with others (`FailedWrites::Together`), are written at once as ever.
    class SaveOnceEach {
    public:
        explicit SaveOnceEach(GameData& data);
        ~SaveOnceEach();
        SaveOnceEach(const SaveOnceEach&) = delete;
        SaveOnceEach& operator=(const SaveOnceEach&) = delete;

    private:
        GameData& _data;
        bool _outermost;
    };

    /// Waits until the saves in the background, and the syncs of all saves, have been tried.
    void FlushSaves();
    /// Writes every record that exists. False when the disk refused one.
    bool SaveProfileData();
    /// Unless forced, the requests of a few frames share one write.
    void SaveGlobalData(bool isForce = false);
    void SetMinimumFramePerSave(int frames) { _minimumFramePerSave = frames; }

    void LoadGlobalData();
    void LoadDefaultProfileData() { LoadOrCreateProfileData(std::string(PROFILE_DATA_DEFAULT_NAME)); }
    void LoadOrCreateProfileData(const std::string& name);

    /// Deletes the files of the current profile and unloads it. Any other name does nothing.
    void DeleteProfileData(const std::string& profileName);
    /// Adopts the backend's copy, in memory and on disk. A name unfit for a folder becomes the default one.
    void SetProfileData(std::string profileName, std::shared_ptr<ProfileData> profile);
    /// Whether a record of the profile came back fresh because its file and the copy beside it were unreadable.
    /// Until the backend's copy has been asked for it, uploading the profile would spread the loss.
    bool HasLostRecords() const;
    /// Takes each lost record from the backend's copy of the same player, where it holds one, and saves it. Null
    /// when the player has no copy there. Afterwards no record counts as lost.
    void RestoreLostRecords(const ProfileData* cloud);

    // Several profiles on one device.
    std::string GetCurrentProfileName() const { return _profileData ? _profileData->name : ""; }
    std::vector<std::string> GetProfileNames() const;
    void SwitchProfile(const std::string& name, bool saveBefore);
    void PrepareSwitchProfile() const { OnPrepareSwitchProfileData.Emit(); }
    void ReplaceProfile(std::shared_ptr<ProfileData> profile) { _profileData = std::move(profile); }
    std::string GetProfileAsJson() const;
    /// Reads a profile's files without installing it.
    std::shared_ptr<ProfileData> LoadProfileData(const std::string& name);
    /// A profile that is not installed; null for JSON null.
    std::shared_ptr<ProfileData> CreateTemporarityProfile(const std::string& name, std::string_view json) const;

    // These keep a whole profile in one file, "Profiles/<name>.dat".
    std::shared_ptr<ProfileData> CreateProfileData(const std::string& name);
    void SwitchAndCreateProfileData(const std::string& name);
    void CreateProfileDataFromSource(const std::string& source, const std::string& destination) const;
    void DuplicateProfileData(const std::string& source, const std::string& destination);
    void DuplicateProfileData(const std::string& destination);

    /// Gives records of that type a default other than their constructor's.
    void AddPrototypeData(const std::string& typeName, const std::string& json);
    void AddPrototypeData(const PrototypeData& prototypes);
    void ClearPrototypeData() { _prototypeData->clear(); }
    void ClearDefaultData() const { OnDefaultDataCleared.Emit(); }

    Signal<> OnGlobalDataLoaded;
    Signal<> OnProfileDataLoaded;
    Signal<> OnDefaultDataCleared;
    Signal<> OnPrepareSwitchProfileData;

private:
    template <class T>
    static std::shared_ptr<T> Listed(std::shared_ptr<T> record) {
        if (!record) {
            ThrowNotListed(KeyOf<T>());
        }
        return record;
    }
    [[noreturn]] static void ThrowNotListed(TypeKey type);

    /// Null for null, or while no profile is loaded.
    const RecordSlot* SlotToSave(const IProfileData* data) const;
    ProfileData& RequireProfile() const;
    GlobalData& RequireGlobal() const;
    std::shared_ptr<ProfileData> NewProfile(const std::string& name) const;
    void DeleteLeftoverFiles();
    void WriteGlobalData();
    Routine WriteGlobalDataLater();

    std::unique_ptr<SaveFiles> _files;
    std::shared_ptr<GlobalData> _globalData;
    std::shared_ptr<ProfileData> _profileData;
    std::shared_ptr<PrototypeData> _prototypeData = std::make_shared<PrototypeData>();
    RoutineHandle _scheduledSave;
    int _minimumFramePerSave = 5;
    /// Of the records, by their place in the profile, while a `SaveOnceEach` lives.
    struct OnceEach {
        std::set<std::size_t> saved;
        std::set<std::size_t> again;
    };
    std::optional<OnceEach> _onceEach;
};

} // namespace plinkary
