/*
 * Defines the library's error codes and the entry type that ties a code to its name, number and
 * text. Library codes start at 0 and game service codes at 1000, so the one int in NightloomError
 * can hold either of them, or an HTTP status, without overlap.
 */
#pragma once

#include "foundation/text/EnumNames.h"

namespace plinkary {

// Values follow from position, so an enumerator inserted in the middle renumbers those after it,
// and with them the codes in logged errors.
enum class NightloomErrorCode {
    NoError,
    Uninitialized,
    MissingBurrowmereInstance,
    AlreadyInitialized,
    DependenciesNull,
    DependenciesUninitialized,
    NotImplemented,
    InitNewUserManifestNodeMissing,
    ManifestNotFound,
    AlreadyCheckingForUpdate,
    FailedToGetManifest,
    UnableToHandleManifestResponse,
    ManifestResponseMissingKeys,
    NoNetworkConnectivity,
    ConfigInvalid,
    SessionInvalid,
    LibraryThrottlingReqeust,
    NetworkRequestError,
    InvalidInput,
    ThirdPartyNotSupported,
    InvalidTournamentId,
    InvalideNLXKey,
    InvalidNLXBuildId,
    InvalidUserSessionToken,
    InvalidNLXSignature,
    InvalidThirdPartyToken,
    InvalidUserCredentials,
    InvalidNLXInstallId,
    InvalidJSONResponse,
    AccountMergeConflict,
    InvalidNLX_Timestamp,
    AccessProhibited,
    DatabaseError,
    Undefined,
};
// Lists the enumerators again for EnumName; a new one has to be added here too.
PV_ENUM(NightloomErrorCode, NoError, Uninitialized, MissingBurrowmereInstance, AlreadyInitialized, DependenciesNull,
        DependenciesUninitialized, NotImplemented, InitNewUserManifestNodeMissing, ManifestNotFound,
        AlreadyCheckingForUpdate, FailedToGetManifest, UnableToHandleManifestResponse, ManifestResponseMissingKeys,
        NoNetworkConnectivity, ConfigInvalid, SessionInvalid, LibraryThrottlingReqeust, NetworkRequestError,
        InvalidInput, ThirdPartyNotSupported, InvalidTournamentId, InvalideNLXKey, InvalidNLXBuildId,
        InvalidUserSessionToken, InvalidNLXSignature, InvalidThirdPartyToken, InvalidUserCredentials,
        InvalidNLXInstallId, InvalidJSONResponse, AccountMergeConflict, InvalidNLX_Timestamp, AccessProhibited,
        DatabaseError, Undefined)

inline constexpr int GAME_SERVICE_ERROR_RANGE = 1000;

// Only the first value is set; the rest count up, to 1009 for RESOLVE_CONFLICT_INVALID_PARAMETERS.
enum class GameServiceErrorCode {
    MANIFEST_INVALID = GAME_SERVICE_ERROR_RANGE,
    DEFAULT_CONFIG_INVALID,
    ACTIVECONFIG_INVALID_MANIFEST,
    ACTIVECONFIG_INVALID_DEFAULT,
    URL_INVALID,
    FAILED_TO_IDENTIFY,
    CONFIGURATION_CHANGED_ISSUE,
    INSTALLID_ALREADY_SET,
    LOGIN_FACEBOOK_INVALID_TOKEN,
    RESOLVE_CONFLICT_INVALID_PARAMETERS,
};
PV_ENUM(GameServiceErrorCode, MANIFEST_INVALID, DEFAULT_CONFIG_INVALID, ACTIVECONFIG_INVALID_MANIFEST,
        ACTIVECONFIG_INVALID_DEFAULT, URL_INVALID, FAILED_TO_IDENTIFY, CONFIGURATION_CHANGED_ISSUE,
        INSTALLID_ALREADY_SET, LOGIN_FACEBOOK_INVALID_TOKEN, RESOLVE_CONFLICT_INVALID_PARAMETERS)

struct ErrorData {
    // The default of zero is also the value of NoError.
    int code = 0;
    std::string msg;
};

/// Errors by key, which is the name of their code.
using ErrorTable = std::vector<std::pair<std::string, ErrorData>>;

// Works for either enum, since the key comes from EnumName and the number from a cast: URL_INVALID
// gives the key "URL_INVALID" and the code 1004.
template <class Code>
ErrorTable::value_type ErrorEntry(Code code, std::string message) {
    return {EnumName(code), {static_cast<int>(code), std::move(message)}};
}

/// Codes that only the server reports have no entry.
ErrorTable NightloomErrorTable();
ErrorTable GameServiceErrorTable();

} // namespace plinkary
