#include "gameserver/manifest/Manifest.h"

#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "foundation/text/Encoding.h"
#include "foundation/time/DeviceClock.h"
#include "gameserver/Nightloom.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Usertypes.h"
#include "gameserver/network/GameServiceRequest.h"
#include "gameserver/network/NetworkManager.h"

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
    Initialize(&Nightloom::Instance(), &Usertypes::Instance(), &NetworkManager::Instance(), &GameService::Instance());
}

void Manifest::Initialize(Nightloom* root, Usertypes* usertypes, NetworkManager* networkManager,
                          GameService* gameService) {
    if (!root || !usertypes || !networkManager || !gameService) {
        throw NightloomErrorService::Instance().Error(EnumName(NightloomErrorCode::DependenciesNull));
    }
    _root = root;
    _usertypes = usertypes;
    _networkManager = networkManager;
    _gameService = gameService;
    usertypes->Initialize(this);
    ReadExpiryPeriod();
    _initialized = true;
}

Nightloom& Manifest::Root() const {
    return _root ? *_root : Nightloom::Instance();
}

Promise<Response> Manifest::RejectUninitialized() const {
    return Promise<Response>::Rejected(
        NightloomErrorService::Instance().Error(EnumName(NightloomErrorCode::Uninitialized)));
}

Promise<Response> Manifest::CheckForUpdate() {
    if (!IsRemoteManifest()) {
        Log::Error("CheckForUpdate => Resolve");
        return Promise<Response>::Resolved(
            Response(std::string(CHECK_FOR_UPDATE_NO_UPDATE_REQURIED), false, std::nullopt, _localManifest, {}));
    }
    Log::Error("CheckForUpdate");
    if (!_initialized) {
        return RejectUninitialized();
    }
    if (_checkingForUpdate) {
        return Promise<Response>::Rejected(
            NightloomErrorService::Instance().Error(EnumName(NightloomErrorCode::AlreadyCheckingForUpdate)));
    }
    _checkingForUpdate = true;
    return UpdateManifest();
}

Promise<Response> Manifest::UpdateManifest() {
    if (!_initialized) {
        return RejectUninitialized();
    }
    const std::string url = RequestURL(MANIFEST_BASE_GET_URL, "");
    const auto request = std::make_shared<GameServiceRequest>(HttpMethod::Get, url, nullptr, true,
                                                              _networkManager.Get(), _gameService.Get());
    return request->Send()
        .Then(this, [this](const Response& reply) { return AcceptReply(reply); })
        .Catch(this, [this, url](const std::exception_ptr& failure) -> Response {
            _checkingForUpdate = false;
            const NightloomError error = NightloomErrorService::Instance().Error(failure);
            Log::Error("Nightloom.Manifest:: Failed to download manifest at url: {}\nError: {}",
                       url.substr(0, url.find('?')), error.Message());
            throw error;
        });
}

Response Manifest::AcceptReply(const Response& reply) {
    const auto fail = [](NightloomErrorCode code) { return NightloomErrorService::Instance().Error(EnumName(code)); };
    const Json& data = reply.data;
    if (!data.is_object()) {
        throw fail(NightloomErrorCode::UnableToHandleManifestResponse);
    }
    const bool isNew = JsonBool(data, "new_manifest");
    if (!data.contains("timestamp") || !data.contains("new_manifest") ||
        (isNew && (!data.contains("manifest") || !data.contains("manifest_hash")))) {
        throw fail(NightloomErrorCode::ManifestResponseMissingKeys);
    }
    const Json& document = JsonMember(data, "manifest");
    // A new document that is no object would leave the game without any.
    if (isNew && !document.is_object()) {
        throw fail(NightloomErrorCode::UnableToHandleManifestResponse);
    }

    _lastServerTimestamp = DateTime::FromUnixSeconds(JsonInteger(data, "timestamp")).WithKind(DateTimeKind::Utc);
    if (const std::string revision = JsonString(data, "manifest_revision_id"); !revision.empty()) {
        _revisionID = revision;
    }
    if (data.contains("manifest_hash")) {
        _localManifestHash = JsonString(data, "manifest_hash");
    }
    if (document.is_object()) {
        _localManifest = document;
    }
    if (const std::string pid = JsonString(data, "pid"); !pid.empty()) {
        Root().platformID = pid;
    }
    if (const Json& types = JsonMember(data, "usertypes"); types.is_array() && !types.empty()) {
        std::vector<std::string> serverTypes;
        for (const Json& type : types) {
            if (type.is_string()) {
                serverTypes.push_back(type.get<std::string>());
            }
        }
        _usertypes->SetServerUserTypes(std::move(serverTypes));
    }
    _usertypes->UpdateValuesFromManifest(this);

    RecordCheck();
    if (isNew) {
        SaveServerManifest(_localManifest, _localManifestHash, _revisionID);
        OnManifestChanged.Emit();
    }
    RenewExpiry();
    _checkingForUpdate = false;
    return Response(std::string(isNew ? CHECK_FOR_UPDATE_NEW_MANIFEST : CHECK_FOR_UPDATE_NO_UPDATE_REQURIED), isNew,
                    std::nullopt, isNew ? _localManifest : Json(), {});
}

Promise<bool> Manifest::HasNewManifest() {
    if (!_initialized) {
        return Promise<bool>::Rejected(
            NightloomErrorService::Instance().Error(EnumName(NightloomErrorCode::Uninitialized)));
    }
    const auto request =
        std::make_shared<GameServiceRequest>(HttpMethod::Get, RequestURL(MANIFEST_BASE_GET_URL, MANIFEST_HAS_NEW_URL),
                                             nullptr, true, _networkManager.Get(), _gameService.Get());
    return request->Send().Then(this, [](const Response& reply) {
        if (!JsonMember(reply.data, "new_manifest").is_boolean()) {
            throw NightloomErrorService::Instance().Error(EnumName(NightloomErrorCode::UnableToHandleManifestResponse));
        }
        return JsonMember(reply.data, "new_manifest").get<bool>();
    });
}

std::string Manifest::RequestURL(std::string_view prefix, std::string_view postfix) const {
    std::string url = std::string(prefix) + PercentEncode(Root().gameToken) + "/" +
                      PercentEncode(Root().ManifestVersion()) + "/" + std::string(postfix) + "?";
    const auto& versions = Root().SdkVersions();
    for (std::size_t index = 0; index < versions.size(); ++index) {
        url += (index == 0 ? "sdkvers[]=" : "&sdkvers[]=") + PercentEncode(versions[index]);
    }
    if (!_localManifestHash.empty()) {
        url += "&saved_hash=" + PercentEncode(_localManifestHash);
    }
    if (const std::string& userId = Root().UserID(); !userId.empty()) {
        url += "&userID=" + PercentEncode(userId);
    }
    return _usertypes->AddUsertypesToRequestURL(std::move(url));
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
    // Even an empty hash is stored, so that the cached document comes back with its own and not an older one.
    Preferences::Get().SetString(HashStamp, _localManifestHash);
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
