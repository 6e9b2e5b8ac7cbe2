/*
 * Holds the loaded global data and the current profile, and maps each profile record to its file,
 * Profiles/<profile>/<type>.dat. A save finds the record's slot by its runtime type and hands
 * path, slot and address to the save files; a load fills the slots from the same paths. Loading
 * another profile, adopting one or switching to a new one replaces the profile pointer first and
 * then emits OnProfileDataLoaded, so listeners find the new profile in place. Without a profile,
 * saving its records does nothing, while asking for a record throws.
 */
#include "core/saves/GameData.h"

#include "core/player/AccountRecords.h"
#include "core/saves/SaveFiles.h"
#include "core/state/Locator.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"

namespace plinkary {
namespace fs = std::filesystem;

namespace {

fs::path GlobalFile() {
    return Folders::PersistentData() / GameData::GLOBAL_DATA_FILE_NAME;
}

fs::path ProfilesFolder() {
    return Folders::PersistentData() / GameData::PROFILE_DATA_FOLDER_NAME;
}

fs::path ProfileFolder(const std::string& name) {
    if (name.empty()) {
        throw ProfileNameIsNullException();
    }
    // The name becomes part of a path, so every path to a profile's files is built through this
    // check.
    if (!Files::IsPlainName(name)) {
        throw std::invalid_argument("A profile name must be a plain file name");
    }
    return ProfilesFolder() / name;
}

fs::path WholeProfileFile(const std::string& name) {
    // The operator += appends without a separator: "anna" gives Profiles/anna.dat, next to the
    // folder Profiles/anna.
    return ProfileFolder(name) += ".dat";
}

fs::path RecordFile(const std::string& profileName, const RecordSlot& slot) {
    return ProfileFolder(profileName) / fmt::format("{}.dat", slot.type->name);
}

/// What this device needs in order to sign in again, whichever profile it adopts.
bool HoldsCredentials(const RecordSlot& slot) {
    // Compared by exact type. DeleteLeftoverFiles spares these files even when the adopted profile
    // has no such record.
    return *slot.type->typeInfo == typeid(UserFacebookProfile) || *slot.type->typeInfo == typeid(UserAppleProfile);
}

} // namespace

GameData& GameData::Instance() {
    GameData* instance = Locator<GameData>::Instance();
    if (!instance) {
        throw ProfileDataNotLoadedException();
    }
    return *instance;
}

GameData::GameData(std::unique_ptr<ICryptoPlugin> cryptoPlugin)
    : _files(std::make_unique<SaveFiles>(std::move(cryptoPlugin))) {}

// Defined here, where SaveFiles is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GameData::~GameData() = default;

bool GameData::SaveProfileData(const IProfileData* data) {
    const RecordSlot* slot = SlotToSave(data);
    if (!slot) {
        return true;
    }
    if (_onceEach && !FailedWrites::Get().IsGathering()) {
        const std::size_t index = *_profileData->Records().IndexOf(typeid(*data));
        // The first save in the scope goes on to the write below; later ones only leave a mark and
        // report success. Three saves of one record thus make two writes: the first, and one when
        // the scope ends.
        if (!_onceEach->saved.insert(index).second) {
            _onceEach->again.insert(index);
            return true;
        }
        _onceEach->again.erase(index);
    }
    // The cast yields the address of the whole object, which can differ from that of its
    // IProfileData part. The slot knows the record by its concrete type.
    return _files->Write(RecordFile(_profileData->name, *slot), *slot, dynamic_cast<const void*>(data));
}

// Only the outermost scope creates the shared sets. A nested one finds them in place and leaves
// them for the outer one to end.
GameData::SaveOnceEach::SaveOnceEach(GameData& data) : _data(data), _outermost(!data._onceEach) {
    if (_outermost) {
        data._onceEach.emplace();
    }
}

GameData::SaveOnceEach::~SaveOnceEach() {
    if (!_outermost) {
        return;
    }
    const std::set<std::size_t> again = std::move(_data._onceEach->again);
    // Cleared before the loop, since SaveProfileData would otherwise just mark these records again
    // instead of writing them.
    _data._onceEach.reset();
    for (const std::size_t index : again) {
        try {
            // The profile may have been unloaded within the scope, so both it and the index are
            // checked before use.
            if (_data._profileData && index < _data._profileData->Records().Size()) {
                // Writes the record as it is now, with all changes made since its first save in
                // the scope.
                _data.SaveProfileData(_data._profileData->Records().As<IProfileData>(index).get());
            }
        } catch (...) {
            // An exception that left a destructor would end the program. Caught per record, it
            // also lets the remaining ones be saved.
            Log::CurrentException();
        }
    }
}

void GameData::SaveProfileDataInBackground(std::shared_ptr<const IProfileData> snapshot) {
    if (const RecordSlot* slot = SlotToSave(snapshot.get())) {
        // Taken before the snapshot is moved from. The pointer built below shares ownership of the
        // snapshot but points at the whole object, so the copy lives until the background write is
        // done with it.
        const void* const record = dynamic_cast<const void*>(snapshot.get());
        _files->WriteInBackground(RecordFile(_profileData->name, *slot), *slot,
                                  std::shared_ptr<const void>(std::move(snapshot), record));
    }
}

void GameData::FlushSaves() {
    // Background saves go first, so that the wait for syncs covers their files too.
    _files->Flush();
    FailedWrites::Get().WaitForSyncs();
}

const RecordSlot* GameData::SlotToSave(const IProfileData* data) const {
    // Null must be ruled out before typeid, which throws for a dereferenced null pointer.
    if (!data || !_profileData) {
        return nullptr;
    }
    const RecordSlots& records = _profileData->Records();
    const auto index = records.IndexOf(typeid(*data));
    if (!index) {
        throw std::logic_error(fmt::format("{} is not listed as a saved record", typeid(*data).name()));
    }
    return &records.Slot(*index);
}

bool GameData::SaveProfileData() {
    bool saved = true;
    for (std::size_t i = 0; _profileData && i < _profileData->Records().Size(); ++i) {
        // The call stands before the && so that one refused file does not keep the remaining
        // records from being written. Empty slots pass null and count as saved.
        saved = SaveProfileData(_profileData->Records().As<IProfileData>(i).get()) && saved;
    }
    return saved;
}

void GameData::SaveGlobalData(bool isForce) {
    if (!_globalData) {
        return;
    }
    if (isForce) {
        // The data is written at once, so a pending scheduled write has nothing left to do and is
        // stopped.
        WriteGlobalData();
        _scheduledSave.Stop();
    } else if (!_scheduledSave.IsRunning()) {
        Log::Warning("Start schedule Save: {}", GlobalFile().string());
        _scheduledSave = StartCoroutine(WriteGlobalDataLater());
    }
}

void GameData::WriteGlobalData() {
    _files->Write(GlobalFile(), SlotOf<GlobalData>(""), _globalData.get());
}

Routine GameData::WriteGlobalDataLater() {
    int frameCount = 0;
    // Waits for at least one frame end, even with a minimum of 0 or 1. With 5, the write comes
    // after the fifth.
    do {
        co_await EndOfFrame();
    } while (++frameCount < _minimumFramePerSave);
    Log::Warning("Save: {}", GlobalFile().string());
    WriteGlobalData();
}

void GameData::LoadGlobalData() {
    if (_globalData) {
        return;
    }
    const auto saved = _files->Read(GlobalFile(), SlotOf<GlobalData>(""));
    _globalData = saved ? std::static_pointer_cast<GlobalData>(saved) : std::make_shared<GlobalData>();
    // The install's records have no copy elsewhere to wait for.
    _files->ForgetLoss(GlobalFile());
    _globalData->SetPrototypeData(_prototypeData);
    OnGlobalDataLoaded.Emit();
}

void GameData::LoadOrCreateProfileData(const std::string& name) {
    // For the current profile's name LoadProfileData returns the very same pointer, so nothing is
    // replaced and no signal goes out.
    if (auto profile = LoadProfileData(name); profile != _profileData) {
        _profileData = std::move(profile);
        OnProfileDataLoaded.Emit();
    }
}

std::shared_ptr<ProfileData> GameData::LoadProfileData(const std::string& name) {
    if (name.empty()) {
        throw ProfileNameIsNullException();
    }
    // The profile in memory may hold changes that are not saved yet, so it is not read again from
    // disk. With no profile loaded the current name is empty and cannot match here.
    if (name == GetCurrentProfileName()) {
        return _profileData;
    }
    const auto profile = NewProfile(name);
    RecordSlots& records = profile->Records();
    for (std::size_t i = 0; i < records.Size(); ++i) {
        records.At(i) = _files->Read(RecordFile(name, records.Slot(i)), records.Slot(i));
    }
    return profile;
}

void GameData::DeleteProfileData(const std::string& profileName) {
    if (!_profileData || _profileData->name != profileName) {
        return;
    }
    const RecordSlots& records = _profileData->Records();
    for (std::size_t i = 0; i < records.Size(); ++i) {
        // Paths come from the slots, so files are deleted for records that were never created as
        // well.
        _files->Delete(RecordFile(profileName, records.Slot(i)));
    }
    _profileData.reset();
}

void GameData::SetProfileData(std::string profileName, std::shared_ptr<ProfileData> profile) {
    if (!Files::IsPlainName(profileName)) {
        Log::Warning("The incoming profile's name is unfit for a folder; using the default name");
        profileName = PROFILE_DATA_DEFAULT_NAME;
    }
    profile->name = profileName;
    profile->SetPrototypeData(_prototypeData);
    // Still the outgoing profile: it is saved under its own name, and the switch is announced
    // while it is current. Swapping the pointer earlier would lose its last changes.
    SaveProfileData();
    PrepareSwitchProfile();

    _profileData = std::move(profile);
    for (std::size_t i = 0; i < _profileData->Records().Size(); ++i) {
        _files->ForgetUnknownMembers(RecordFile(profileName, _profileData->Records().Slot(i)));
    }
    SaveProfileData();
    // Once the adopted records are saved: a kill before would find a fresh record unmarked.
    for (std::size_t i = 0; i < _profileData->Records().Size(); ++i) {
        _files->ForgetLoss(RecordFile(profileName, _profileData->Records().Slot(i)));
    }
    DeleteLeftoverFiles();
    OnProfileDataLoaded.Emit();
}

bool GameData::HasLostRecords() const {
    for (std::size_t i = 0; _profileData && i < _profileData->Records().Size(); ++i) {
        if (_files->IsLost(RecordFile(_profileData->name, _profileData->Records().Slot(i)))) {
            return true;
        }
    }
    return false;
}

// Throws when no profile is loaded. A null cloud copy restores nothing but still clears every loss
// mark.
void GameData::RestoreLostRecords(const ProfileData* cloud) {
    RecordSlots& records = RequireProfile().Records();
    for (std::size_t i = 0; i < records.Size(); ++i) {
        const fs::path file = RecordFile(_profileData->name, records.Slot(i));
        if (!_files->IsLost(file)) {
            continue;
        }
        if (cloud && cloud->Records().At(i)) {
            // Filled in place, since services such as the inventory hold the record itself.
            if (records.At(i)) {
                // Existing holders of the record see the restored values, because the object stays
                // the same.
                records.Populate(i, cloud->Records().Write(i));
            } else {
                // Nobody can hold a record from an empty slot, so the slot simply shares the cloud
                // copy's object.
                records.At(i) = cloud->Records().At(i);
            }
            Log::Warning("{} is restored from the cloud copy", records.Slot(i).type->name);
            _files->Write(file, records.Slot(i), records.At(i).get());
        }
        // Reached also when the cloud has no such record; the fresh one then stands, and
        // HasLostRecords stops reporting it.
        _files->ForgetLoss(file);
    }
}

// Otherwise the previous account's records would load into the adopted profile at the next start.
void GameData::DeleteLeftoverFiles() {
    const RecordSlots& records = _profileData->Records();
    for (std::size_t i = 0; i < records.Size(); ++i) {
        // An empty slot was not written by the save in SetProfileData, so a file at its path can
        // only be from before the adoption.
        if (!records.At(i) && !HoldsCredentials(records.Slot(i))) {
            _files->Delete(RecordFile(_profileData->name, records.Slot(i)));
        }
    }
}

// A profile saved record by record is a folder; one saved whole is a file. Both count, once each.
std::vector<std::string> GameData::GetProfileNames() const {
    // A profile's first save may not be in place yet.
    FailedWrites::Get().WaitForWrites();
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing folder gives an empty range instead of an exception, and so
    // an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(ProfilesFolder(), error)) {
        const fs::path& path = entry.path();
        if (path.filename().string().starts_with('.')) {
            continue;
        }
        if (entry.is_directory()) {
            names.push_back(path.filename().string());
        } else if (entry.is_regular_file()) {
            names.push_back(path.stem().string());
        }
    }
    std::ranges::sort(names);
    // Removes only neighbouring duplicates, hence the sort before it. A folder "anna" and a file
    // "anna.dat" both give "anna", of which one stays.
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

void GameData::SwitchProfile(const std::string& name, bool saveBefore) {
    if (saveBefore) {
        SaveProfileData();
    }
    LoadOrCreateProfileData(name);
}

std::string GameData::GetProfileAsJson() const {
    return Serialize(_profileData);
}

std::shared_ptr<ProfileData> GameData::CreateTemporarityProfile(const std::string& name, std::string_view json) const {
    const auto profile = Deserialize<std::shared_ptr<ProfileData>>(json);
    if (profile) {
        profile->name = name;
        profile->SetPrototypeData(_prototypeData);
    }
    return profile;
}

std::shared_ptr<ProfileData> GameData::CreateProfileData(const std::string& name) {
    const auto profile = NewProfile(name);
    // Written whole to one file, unlike the per-record files that SaveProfileData writes.
    _files->Write(WholeProfileFile(name), SlotOf<ProfileData>(""), profile.get());
    return profile;
}

void GameData::SwitchAndCreateProfileData(const std::string& name) {
    auto profile = CreateProfileData(name);
    PrepareSwitchProfile();
    _profileData = std::move(profile);
    OnProfileDataLoaded.Emit();
}

void GameData::CreateProfileDataFromSource(const std::string& source, const std::string& destination) const {
    const fs::path from = WholeProfileFile(source);
    const fs::path to = WholeProfileFile(destination);
    // Either one's newest save may still wait to go in place, or be kept after the disk refused it.
    FailedWrites& writes = FailedWrites::Get();
    writes.WaitForWrites();
    // An existing destination is never overwritten, even if its bytes are only kept in memory and
    // not yet on disk.
    if (writes.Kept(to) || fs::exists(to)) {
        return;
    }
    // Kept bytes are newer than the file on disk, so they are taken first; copying the file would
    // duplicate an older state.
    if (std::optional<std::string> kept = writes.Kept(from)) {
        writes.Replace(to, std::move(*kept), true);
    } else if (fs::exists(from)) {
        Files::Copy(from, to);
    }
}

void GameData::DuplicateProfileData(const std::string& source, const std::string& destination) {
    CreateProfileDataFromSource(source, destination);
    LoadOrCreateProfileData(destination);
}

void GameData::DuplicateProfileData(const std::string& destination) {
    DuplicateProfileData(GetCurrentProfileName(), destination);
}

void GameData::AddPrototypeData(const std::string& typeName, const std::string& json) {
    // An empty text is ignored and leaves an earlier prototype of that type in place; any other
    // text replaces it.
    if (!json.empty()) {
        _prototypeData->insert_or_assign(typeName, json);
    }
}

void GameData::AddPrototypeData(const PrototypeData& prototypes) {
    for (const auto& [typeName, json] : prototypes) {
        AddPrototypeData(typeName, json);
    }
}

void GameData::ThrowNotListed(TypeKey type) {
    throw std::logic_error(fmt::format("{} is not listed as a saved record", *type));
}

ProfileData& GameData::RequireProfile() const {
    if (!_profileData) {
        throw ProfileDataNotLoadedException();
    }
    return *_profileData;
}

GlobalData& GameData::RequireGlobal() const {
    if (!_globalData) {
        throw GlobalDataNotLoadedException();
    }
    return *_globalData;
}

std::shared_ptr<ProfileData> GameData::NewProfile(const std::string& name) const {
    const auto profile = std::make_shared<ProfileData>();
    profile->name = name;
    profile->SetPrototypeData(_prototypeData);
    return profile;
}

} // namespace plinkary
