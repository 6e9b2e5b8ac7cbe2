#include "gameserver/userservice/UserServiceError.h"

#include "gameserver/errors/NightloomErrorService.h"

namespace plinkary {

NightloomError UserServiceFailure(std::string_view key, const char* eventName,
                                  const std::vector<std::string>& parameters) {
    return NightloomErrorService::Instance().ErrorWithEvent(std::string(key), eventName, parameters);
}

NightloomError UserServiceFailure(UserServiceErrorCode code, const char* eventName,
                                  const std::vector<std::string>& parameters) {
    return UserServiceFailure(EnumName(code), eventName, parameters);
}

NightloomError UserServiceError(UserServiceErrorCode code) {
    return NightloomErrorService::Instance().Error(EnumName(code));
}

ErrorTable UserServiceErrorTable() {
    using enum UserServiceErrorCode;
    const std::string dataModel = "Failed to initialize the user service data model, check to make sure the ";
    return {
        ErrorEntry(MANIFEST_ERROR,
                   "Manifest library dependency is not yet initialized or the current manifest is null."),
        ErrorEntry(INITIALIZE_DATA_MODEL, dataModel + "'userService' node is present in the manifest."),
        ErrorEntry(INITIALIZE_DATA_MODEL_BANK, dataModel + "'userService.bankConfig node is valid."),
        ErrorEntry(INITIALIZE_DATA_MODEL_STORAGE, dataModel + "'userService.storgaeConfig node is valid."),
        ErrorEntry(INITIALIZE_DATA_MODEL_FETCH, dataModel + "'userService.fetchConfig node is valid."),
        ErrorEntry(INITIALIZE_NEW_USER_FAILED, "There was an error attempting to initialize the new user data."),
        ErrorEntry(INITIALIZE_NEW_USER_FAILED_NO_USERID,
                   "A user must be logged in before there data can be initialized."),
        ErrorEntry(SAVE_USER_PROFILE_FAILED, "Unable to save the users profile to the server."),
        ErrorEntry(UNSUPPORTED_TYPE, "Unable to save the user profile because it contains an unsupported type."),
        ErrorEntry(INVALID_FETCH_ID, "The fetch id is null or empty."),
        ErrorEntry(FETCH_QUEUE_INVALID, "The fetch queue is null or empty."),
        ErrorEntry(FETCH_ID_NOT_IN_MANIFEST, "The fetch id was not found in the manifest."),
        ErrorEntry(INVALID_USER_ID, "The user id is null or empty."),
        ErrorEntry(ADD_INVALID_USER, "Failed to add user because the profile or userid is null."),
        ErrorEntry(ADD_USER_ALREADY_EXISTS, "Failed to add user because a user with the id already exists. Either "
                                            "remove the old user of set the force overwrite flag when adding"),
        ErrorEntry(MAX_USER_FETCH_COUNT, "The maximum number of concurrent user fetch operations."),
        ErrorEntry(USER_PROFILE_NOT_FOUND, "User profile not found."),
        ErrorEntry(INVALID_TYPE_ID, "Invalid inventory type."),
        ErrorEntry(PROFILE_LOAD_SERVER_ERROR, "The server encountered an error while attempting to load a user."),
        ErrorEntry(PROFILE_LOAD_INVALID_SERVER_RESPONSE,
                   "The client received an invalid server response while attempting to load a user."),
        ErrorEntry(PROFILE_SAVE_SERVER_ERROR, "The server encountered an error while attempting to save a user."),
        ErrorEntry(PROFILE_SAVE_INVALID_SERVER_RESPONSE,
                   "The client received an invalid server response while attempting to save a user."),
    };
}

} // namespace plinkary
