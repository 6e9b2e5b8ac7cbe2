#pragma once

#include "engine/routines/Routine.h"
#include "foundation/Promise.h"
#include "foundation/json/Json.h"
#include "foundation/json/Serializer.h"
#include "gameserver/Singleton.h"
#include "gameserver/network/Response.h"

#include <filesystem>

namespace plinkary {

class GameService;
class NetworkManager;
class Nightloom;
class Usertypes;

using KeyPath = std::vector<std::string_view>;

/// The value at a path of keys; null when the path is empty or leads nowhere.
const Json* GetValueForKeys(const Json& object, const KeyPath& keys);

/// The one JSON document that configures the game, and the cache of a copy that the game server has sent.
class Manifest final : public Owner, public Singleton<Manifest> {
public:
    static constexpr std::int64_t MANIFEST_EXPIRY_PERIOD_DEFAULT = 7 * 24 * 60 * 60;
    static constexpr std::string_view MANIFEST_SAVE_FILENAME = "Tarnwell.Libraries.Nightloom.Manifest";
    static constexpr std::string_view CHECK_FOR_UPDATE_NO_UPDATE_REQURIED = "No manifest update required";
    static constexpr std::string_view CHECK_FOR_UPDATE_NEW_MANIFEST = "The manifest has been updated";
    static constexpr std::string_view MANIFEST_BASE_GET_URL = "/manifest/";
    static constexpr std::string_view MANIFEST_HAS_NEW_URL = "hasnew/";

    /// Whether documents are fetched from the server and cached. It is off in the game, and outlasts `Reset`.
    static bool IsRemoteManifest();
    static void SetRemoteManifest(bool remote);
    /// The cache file.
    static std::filesystem::path LocalPath();

    /// Loads the cache, if the manifest is remote.
    void PreInitialize();
    /// With the library's own services.
    void Initialize();
    /// Throws DependenciesNull unless all four are given. Takes the expiry period from the document.
    void Initialize(Nightloom* root, Usertypes* usertypes, NetworkManager* networkManager, GameService* gameService);
    bool IsInitialized() const { return _initialized; }

    /// While the manifest is not remote this answers at once that no update is required. Otherwise it asks the server,
    /// caches a newer document and raises `OnManifestChanged`; the response's success tells whether one came.
    Promise<Response> CheckForUpdate();
    /// The same fetch, even while another check runs.
    Promise<Response> UpdateManifest();
    /// Asks only whether the server has a newer document.
    Promise<bool> HasNewManifest();
    bool CheckingForUpdate() const { return _checkingForUpdate; }
    /// The path and query of a manifest request; every value in it is percent-encoded.
    std::string RequestURL(std::string_view prefix, std::string_view postfix) const;

    bool HasManifest() const { return _localManifest.is_object(); }
    /// Empty without a document.
    std::string ToJson() const;
    /// Null without a document.
    const Json& GetValues() const { return _localManifest; }

    /// The default when the value is missing or of another type. No keys stand for the whole document.
    template <class T>
    T GetValue(T defaultValue, const KeyPath& keys) const {
        const Json* value = keys.empty() ? &_localManifest : GetValueForKeys(_localManifest, keys);
        try {
            return value && !value->is_null() ? FromJsonValue<T>(*value) : defaultValue;
        } catch (const JsonError&) {
            return defaultValue;
        }
    }

    /// The node that is named after the record.
    template <JsonRecord T>
    T GetValue() const {
        return GetValue(T(), {RecordTypeOf<T>().name});
    }

    /// Anything but an object leaves no document. Text that is not JSON throws JsonError.
    void SetManifest(Json document);
    void LoadFromString(std::string_view content);
    void LoadFromPath(const std::filesystem::path& filePath);
    /// Loads the app's own "manifest.json". A file that cannot be read is logged.
    Routine LoadFromStreamingAsset();
    /// The same, unless a document is loaded.
    Routine LoadFromLocal();

    /// Takes a document from the server and caches it. When the file cannot be written this throws, and the cache
    /// stays as it was.
    void SaveServerManifest(Json document, std::string hash, std::string revisionID);
    void SetLastServerTimestamp(DateTime serverTime) { _lastServerTimestamp = serverTime; }
    void RecordCheck();
    void RenewExpiry();

    /// Forgets the hash, so that the server sends its document again.
    void InvalidateManifest();
    /// Deletes the cache's stamps.
    void ClearHasKeys();

    const std::string& Hash() const { return _localManifestHash; }
    const std::string& RevisionID() const { return _revisionID; }
    bool HasManifestExpiryElapsed() const;
    std::optional<DateTime> TimeOfLastCheck() const { return _timeOfLastCheck; }
    std::optional<DateTime> LastServerTimestamp() const { return _lastServerTimestamp; }
    /// An estimate; nothing when the device's clock is too far off for one.
    std::optional<DateTime> CurrentServerTimestamp() const;

    /// Raised by the update check, once it has saved a new document.
    Signal<> OnManifestChanged;

private:
    void LoadCache();
    void LoadCachedDocument();
    void ReadExpiryPeriod();
    Response AcceptReply(const Response& reply);
    Promise<Response> RejectUninitialized() const;
    Nightloom& Root() const;

    Handle<Nightloom> _root;
    Handle<Usertypes> _usertypes;
    Handle<NetworkManager> _networkManager;
    Handle<GameService> _gameService;
    Json _localManifest;
    std::string _localManifestHash;
    std::string _revisionID;
    TimeSpan _expiryPeriod = std::chrono::seconds(MANIFEST_EXPIRY_PERIOD_DEFAULT);
    DateTime _manifestExpiryTime;
    std::optional<DateTime> _timeOfLastCheck;
    std::optional<DateTime> _lastServerTimestamp;
    bool _initialized = false;
    bool _checkingForUpdate = false;
};

} // namespace plinkary
