#pragma once

#include "gameserver/errors/ErrorTables.h"

namespace plinkary {

inline constexpr int USER_SERVICE_ERROR_RANGE = 3000;

enum class UserServiceErrorCode {
    MANIFEST_ERROR = USER_SERVICE_ERROR_RANGE,
    INITIALIZE_DATA_MODEL,
    INITIALIZE_DATA_MODEL_BANK,
    INITIALIZE_DATA_MODEL_STORAGE,
    INITIALIZE_DATA_MODEL_FETCH,
    INITIALIZE_NEW_USER_FAILED,
    INITIALIZE_NEW_USER_FAILED_NO_USERID,
    SAVE_USER_PROFILE_FAILED,
    UNSUPPORTED_TYPE,
    INVALID_FETCH_ID,
    FETCH_QUEUE_INVALID,
    FETCH_ID_NOT_IN_MANIFEST,
    INVALID_USER_ID,
    ADD_INVALID_USER,
    ADD_USER_ALREADY_EXISTS,
    MAX_USER_FETCH_COUNT,
    USER_PROFILE_NOT_FOUND,
    INVALID_TYPE_ID,
    PROFILE_LOAD_SERVER_ERROR,
    PROFILE_LOAD_INVALID_SERVER_RESPONSE,
    PROFILE_SAVE_SERVER_ERROR,
    PROFILE_SAVE_INVALID_SERVER_RESPONSE,
};
PV_ENUM(UserServiceErrorCode, MANIFEST_ERROR, INITIALIZE_DATA_MODEL, INITIALIZE_DATA_MODEL_BANK,
        INITIALIZE_DATA_MODEL_STORAGE, INITIALIZE_DATA_MODEL_FETCH, INITIALIZE_NEW_USER_FAILED,
        INITIALIZE_NEW_USER_FAILED_NO_USERID, SAVE_USER_PROFILE_FAILED, UNSUPPORTED_TYPE, INVALID_FETCH_ID,
        FETCH_QUEUE_INVALID, FETCH_ID_NOT_IN_MANIFEST, INVALID_USER_ID, ADD_INVALID_USER, ADD_USER_ALREADY_EXISTS,
        MAX_USER_FETCH_COUNT, USER_PROFILE_NOT_FOUND, INVALID_TYPE_ID, PROFILE_LOAD_SERVER_ERROR,
        PROFILE_LOAD_INVALID_SERVER_RESPONSE, PROFILE_SAVE_SERVER_ERROR, PROFILE_SAVE_INVALID_SERVER_RESPONSE)

ErrorTable UserServiceErrorTable();

class NightloomError;

/// The error of `key`, reported as `eventName` with the parameters in place of the usual event.
NightloomError UserServiceFailure(std::string_view key, const char* eventName,
                                  const std::vector<std::string>& parameters = {});
NightloomError UserServiceFailure(UserServiceErrorCode code, const char* eventName,
                                  const std::vector<std::string>& parameters = {});
/// The error of `key`, with its usual event.
NightloomError UserServiceError(UserServiceErrorCode code);

/// The events by which the user service reports its failures.
namespace UserServiceAnalyticsKeys {
inline constexpr char NAME_INIT[] = "_usinite";
inline constexpr char NAME_INIT_USER[] = "_usinitusre";
inline constexpr char NAME_PROFILE_ADD[] = "_usadde";
inline constexpr char NAME_PROFILE_GET[] = "_usgete";
inline constexpr char NAME_PROFILE_SET[] = "_ussete";
inline constexpr char NAME_INV_GET[] = "_usinvgete";
inline constexpr char NAME_INV_SET[] = "_usinvsete";
inline constexpr char CATEGORY_TYPE_BANK[] = "bank";
inline constexpr char CATEGORY_TYPE_STORAGE[] = "storage_data";
} // namespace UserServiceAnalyticsKeys

} // namespace plinkary
