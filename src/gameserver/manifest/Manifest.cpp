#include "gameserver/manifest/Manifest.h"

#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {
namespace {

constexpr std::string_view HashStamp = "Tarnwell.Libraries.Nightloom.Manifest.Hash";
constexpr std::string_view RevisionStamp = "Tarnwell.Libraries.Nightloom.Manifest.RevisionId";
constexpr std::string_view LastCheckStamp = "Tarnwell.Libraries.Nightloom.Manifest.timeOfLastCheck";
constexpr std::string_view ServerTimeStamp = "Tarnwell.Libraries.Nightloom.Manifest.lastServerTimestamp";
constexpr std::string_view ExpiryStamp = "Tarnwell.Libraries.Nightloom.Manifest.manifestExpiryTimestamp";

/// A stored time is its ticks, with this bit above them to say that it is UTC.
constexpr std::int64_t UtcBit = std::int64_t{1} << 62;

struct RemoteSwitch {
    bool isOn = false;
};

void WriteTime(std::string_view stamp, DateTime utc) {
    Preferences::Get().SetString(stamp, std::to_string(utc.Ticks() | UtcBit));
}

std::optional<DateTime> ReadTime(std::string_view stamp) {
    const auto number = ParseInt64(Preferences::Get().GetString(stamp));
    return number ? std::optional(DateTime::FromTicks(*number & (UtcBit - 1), DateTimeKind::Utc)) : std::nullopt;
}

} // namespace

const Json* GetValueForKeys(const Json& object, const KeyPath& keys) {
    const Json* value = keys.empty() ? nullptr : &object;
    for (const std::string_view key : keys) {
        if (!value->contains(key)) {
            return nullptr;
        }
        value = &JsonMember(*value, key);
    }
    return value;
}

bool Manifest::IsRemoteManifest() {
    return ProcessWide<RemoteSwitch>().isOn;
}

void Manifest::SetRemoteManifest(bool remote) {
    ProcessWide<RemoteSwitch>().isOn = remote;
}

std::filesystem::path Manifest::LocalPath() {
    return Folders::PersistentData() / MANIFEST_SAVE_FILENAME;
}

void Manifest::PreInitialize() {
    if (IsRemoteManifest()) {
        LoadCache();
    }
}

void Manifest::Initialize() {
    ReadExpiryPeriod();
    _initialized = true;
}

void Manifest::ReadExpiryPeriod() {
    _expiryPeriod = std::chrono::seconds(GetValue(MANIFEST_EXPIRY_PERIOD_DEFAULT, {"manifest", "expiryPeriod"}));
}

std::string Manifest::ToJson() const {
    return HasManifest() ? DumpJson(_localManifest) : "";
}

void Manifest::SetManifest(Json document) {
    _localManifest = document.is_object() ? std::move(document) : Json();
}

void Manifest::LoadFromString(std::string_view content) {
    SetManifest(ParseJson(content));
}

void Manifest::LoadFromPath(const std::filesystem::path& filePath) {
    LoadFromString(Files::Read(filePath));
}

Routine Manifest::LoadFromStreamingAsset() {
    try {
        LoadFromPath(Folders::ReadOnlyData() / "manifest.json");
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("Error: {}", error.what());
    }
    co_return;
}

Routine Manifest::LoadFromLocal() {
    if (!HasManifest()) {
        co_await LoadFromStreamingAsset();
    }
}

void Manifest::LoadCache() {
    Log::Error("Load Manifest need remove");
    _timeOfLastCheck = ReadTime(LastCheckStamp);
    _lastServerTimestamp = ReadTime(ServerTimeStamp);
    if (const auto expiry = ReadTime(ExpiryStamp)) {
        _manifestExpiryTime = *expiry;
    } else {
        RenewExpiry();
    }
    _revisionID = Preferences::Get().GetString(RevisionStamp, _revisionID);
    if (Preferences::Get().HasKey(HashStamp)) {
        LoadCachedDocument();
    }
}

void Manifest::LoadCachedDocument() {
    Log::Error("Load Manifest Local Success");
    try {
        if (auto document = TryParseJson(Files::Read(LocalPath())); document && document->is_object()) {
            _localManifest = std::move(*document);
            _localManifestHash = Preferences::Get().GetString(HashStamp);
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(error.what());
    }
}

void Manifest::SaveServerManifest(Json document, std::string hash, std::string revisionID) {
    Log::Error("Save Manifest need remove");
    // The file goes first: a new hash beside the old document would never be corrected.
    Files::WriteAtomically(LocalPath(), DumpJson(document) + "\n");
    SetManifest(std::move(document));
    _localManifestHash = std::move(hash);
    _revisionID = std::move(revisionID);
    ReadExpiryPeriod();

    if (_lastServerTimestamp) {
        WriteTime(ServerTimeStamp, *_lastServerTimestamp);
    }
    if (!_localManifestHash.empty()) {
        Preferences::Get().SetString(HashStamp, _localManifestHash);
    }
    if (!_revisionID.empty()) {
        Preferences::Get().SetString(RevisionStamp, _revisionID);
    }
}

void Manifest::RecordCheck() {
    _timeOfLastCheck = DeviceClock::UtcNow();
    WriteTime(LastCheckStamp, *_timeOfLastCheck);
}

void Manifest::RenewExpiry() {
    _manifestExpiryTime = DeviceClock::UtcNow() + _expiryPeriod;
    WriteTime(ExpiryStamp, _manifestExpiryTime);
}

void Manifest::InvalidateManifest() {
    _localManifestHash.clear();
    Preferences::Get().DeleteKey(HashStamp);
}

void Manifest::ClearHasKeys() {
    for (const std::string_view stamp : {HashStamp, RevisionStamp, LastCheckStamp, ServerTimeStamp, ExpiryStamp}) {
        Preferences::Get().DeleteKey(stamp);
    }
}

bool Manifest::HasManifestExpiryElapsed() const {
    return DeviceClock::UtcNow() >= _manifestExpiryTime;
}

std::optional<DateTime> Manifest::CurrentServerTimestamp() const {
    if (!_lastServerTimestamp || !_timeOfLastCheck) {
        return std::nullopt;
    }
    const DateTime now = DeviceClock::UtcNow();
    const int earliestYear = std::min(_timeOfLastCheck->Year(), _lastServerTimestamp->Year());
    if (now < *_timeOfLastCheck || now.Year() - earliestYear > 1) {
        return std::nullopt;
    }
    return *_lastServerTimestamp + (now - *_timeOfLastCheck);
}

} // namespace plinkary
