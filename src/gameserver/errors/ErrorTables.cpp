/*
 * Builds the two lists of error texts that the error service looks up by key.
 * Nightloom::PreInitialize registers the library's list and GameService::PreInitialize its own. An
 * entry joins a code's name, its number and its message, and the lists are made anew on every
 * call.
 */
#include "gameserver/errors/ErrorTables.h"

namespace plinkary {

// A code without an entry, such as NetworkRequestError, is not found by key, and the service
// answers it with -1 and a general message. InvalidJSONResponse has none either, so LoginFacebook
// builds that error directly from the code.
ErrorTable NightloomErrorTable() {
    using enum NightloomErrorCode;
    // Undefined is written out by hand to give it -1 instead of its enum value 33, matching what
    // the service returns for an unknown key. The other entries take their number from the enum:
    // SessionInvalid becomes the key "SessionInvalid" with the code 15.
    return {
        ErrorEntry(NoError, "No error."),
        ErrorEntry(Uninitialized, "The library has not be initialized."),
        ErrorEntry(MissingBurrowmereInstance,
                   "Night Loom requires a running instance of Burrowmere manager in order to initialize."),
        ErrorEntry(AlreadyInitialized, "The library has already been initialized."),
        ErrorEntry(DependenciesNull, "One or more library dependencies are null."),
        ErrorEntry(DependenciesUninitialized, "One or more library dependencies have not been initialized."),
        ErrorEntry(NotImplemented, "This feature has not yet been implemented."),
        ErrorEntry(InitNewUserManifestNodeMissing, "The GameService library node is missing from the manifest."),
        ErrorEntry(ManifestNotFound, "There was no manifest found for the give game / platform / version."),
        ErrorEntry(AlreadyCheckingForUpdate, "A manifest update check is already in progress."),
        ErrorEntry(FailedToGetManifest, "An error was encountered trying to get the manifest."),
        ErrorEntry(UnableToHandleManifestResponse,
                   "The library was unable to handle the game server manifest response."),
        ErrorEntry(ManifestResponseMissingKeys, "Missing required keys in JSON response."),
        ErrorEntry(NoNetworkConnectivity,
                   "There is currently no network connection. Please check your network setting and try again."),
        ErrorEntry(ConfigInvalid, "The current game service configuration is invalid."),
        ErrorEntry(SessionInvalid, "The session is no longer valid."),
        ErrorEntry(LibraryThrottlingReqeust, "The request came too soon after the last one."),
        ErrorEntry(AccountMergeConflict, "An account already exists for the provided facebook account."),
        {EnumName(Undefined), {-1, "An undefined error has occurred"}},
    };
}

// GameService passes these keys as plain strings, so renaming an enumerator such as
// FAILED_TO_IDENTIFY also means changing the strings; the compiler won't notice a mismatch.
ErrorTable GameServiceErrorTable() {
    using enum GameServiceErrorCode;
    // The numbers run on from 1000, so FAILED_TO_IDENTIFY has 1005.
    return {
        ErrorEntry(MANIFEST_INVALID, "The gameService node in the manifest is missing or invalid."),
        ErrorEntry(DEFAULT_CONFIG_INVALID, "The default configuration provided is invalid."),
        ErrorEntry(ACTIVECONFIG_INVALID_MANIFEST,
                   "The game service configuration setup in the manifest is invalid or has invalid parameters."),
        ErrorEntry(ACTIVECONFIG_INVALID_DEFAULT,
                   "The default game service configurations passed into initialize is invalid."),
        ErrorEntry(URL_INVALID, "The url provided is null or empty."),
        ErrorEntry(FAILED_TO_IDENTIFY, "Game Service failed to identify with the server."),
        ErrorEntry(CONFIGURATION_CHANGED_ISSUE,
                   "Too many configurations have been detected on initialization. Check your game service "
                   "configurations to ensure at most one configuration change at launch."),
        ErrorEntry(INSTALLID_ALREADY_SET, "Only set the install id if you're migrating to Nightloom from an older game "
                                          "server implementation. Otherwise the library will handle the installId."),
        ErrorEntry(LOGIN_FACEBOOK_INVALID_TOKEN, "Null or invalid Facebook token"),
        ErrorEntry(RESOLVE_CONFLICT_INVALID_PARAMETERS, "The Facebook token or user account provided are not valid."),
    };
}

} // namespace plinkary
