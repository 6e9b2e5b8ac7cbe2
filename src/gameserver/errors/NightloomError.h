#pragma once

#include "foundation/json/Json.h"
#include "foundation/net/HttpMessage.h"
#include "gameserver/errors/ErrorTables.h"

#include <exception>

namespace plinkary {

/// Any failure that the game-server library reports.
class NightloomError : public std::exception {
public:
    NightloomError() = default;
    explicit NightloomError(int code, std::string message = {}, Json data = {}, HttpHeaders headers = {});
    /// Wraps a foreign exception and takes its message.
    NightloomError(int code, std::exception_ptr inner);
    /// The code is the body's "code", mapped, or else the HTTP status.
    explicit NightloomError(const HttpResponse& response);

    static NightloomErrorCode GetErrorForCode(std::int64_t serverCode);
    /// -1 for a code that the server never sends.
    static int GetServerCodeForError(NightloomErrorCode error);
    static bool ShouldRetry(int httpStatus) { return httpStatus >= 500 && httpStatus <= 599; }

    const std::string& Message() const { return _message; }
    const char* what() const noexcept override { return _message.c_str(); }
    std::string ToString() const;
    /// With the data and the headers; tokens and the nonce are masked.
    std::string ToStringVerbose() const;

    int code = 0;
    /// An object, or null.
    Json data;
    HttpHeaders headers;
    std::exception_ptr inner;

private:
    std::string _message;
};

} // namespace plinkary
