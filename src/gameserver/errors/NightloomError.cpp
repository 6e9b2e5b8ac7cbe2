/*
 * Builds errors from a code, a foreign exception or an HTTP reply, and turns them into text.
 * Server codes are translated through one table, read in both directions. An error made from a
 * reply starts with the HTTP status and takes the mapped code if the body has one. The verbose
 * text masks credentials in copies, so the error itself keeps them.
 */
#include "gameserver/errors/NightloomError.h"

#include "foundation/text/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace plinkary {
namespace {

struct ServerCode {
    int server;
    NightloomErrorCode library;
};

// Each server code and each library code appears once, which makes the lookup unambiguous in
// either direction.
constexpr ServerCode ServerCodes[] = {
    {40001, NightloomErrorCode::NetworkRequestError},     {40002, NightloomErrorCode::InvalidInput},
    {40003, NightloomErrorCode::ThirdPartyNotSupported},  {40004, NightloomErrorCode::InvalidTournamentId},
    {40101, NightloomErrorCode::InvalideNLXKey},          {40102, NightloomErrorCode::InvalidNLXBuildId},
    {40103, NightloomErrorCode::InvalidUserSessionToken}, {40104, NightloomErrorCode::InvalidNLXSignature},
    {40105, NightloomErrorCode::InvalidThirdPartyToken},  {40106, NightloomErrorCode::InvalidUserCredentials},
    {40107, NightloomErrorCode::InvalidNLXInstallId},     {40108, NightloomErrorCode::InvalidNLX_Timestamp},
    {40501, NightloomErrorCode::AccessProhibited},        {40901, NightloomErrorCode::AccountMergeConflict},
    {50002, NightloomErrorCode::NotImplemented},          {50003, NightloomErrorCode::DatabaseError},
};

// Rethrowing is how to reach the object behind an exception_ptr; something not derived from
// std::exception yields empty text.
std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "";
    }
}

// Walks objects and arrays to any depth and goes by key name alone. In
// {"user":{"user_token":"a","id":7}} the id stays and the token shows as ***. A credential's value
// is replaced whole, even if it is an object.
Json Masked(Json value) {
    if (value.is_structured()) {
        for (auto& [key, member] : value.items()) {
            const bool isCredential = ContainsNoCase(key, "token") || ContainsNoCase(key, "nonce");
            member = isCredential ? Json("***") : Masked(std::move(member));
        }
    }
    return value;
}

} // namespace

NightloomError::NightloomError(int code, std::string message, Json data, HttpHeaders headers)
    : code(code), data(std::move(data)), headers(std::move(headers)), _message(std::move(message)) {}

NightloomError::NightloomError(int code, std::exception_ptr inner)
    : code(code), inner(inner), _message(inner ? MessageOf(inner) : "") {}

NightloomError::NightloomError(const HttpResponse& response) {
    // Without a reply the code stays 0 and the message empty.
    if (!response.Arrived()) {
        return;
    }
    code = response.status;
    headers = response.headers;
    _message = fmt::format("HTTP {}", response.status);
    if (auto body = TryParseJson(response.body); body && body->is_object()) {
        data = std::move(*body);
    }
    // A 409 whose body has the code 40901 ends with code 29, AccountMergeConflict, and the message
    // "HTTP 409"; an unmapped code becomes Undefined, 33.
    if (data.contains("code")) {
        code = static_cast<int>(GetErrorForCode(JsonInteger(data, "code")));
    }
}

NightloomErrorCode NightloomError::GetErrorForCode(std::int64_t serverCode) {
    const auto entry = std::ranges::find(ServerCodes, serverCode, &ServerCode::server);
    return entry == std::end(ServerCodes) ? NightloomErrorCode::Undefined : entry->library;
}

int NightloomError::GetServerCodeForError(NightloomErrorCode error) {
    const auto entry = std::ranges::find(ServerCodes, error, &ServerCode::library);
    return entry == std::end(ServerCodes) ? -1 : entry->server;
}

std::string NightloomError::ToString() const {
    return fmt::format("NightloomError - code:{}{}", code, _message.empty() ? "" : " msg:" + _message);
}

std::string NightloomError::ToStringVerbose() const {
    std::string text = ToString();
    if (!data.empty()) {
        text += "\ndata:" + DumpJson(Masked(data));
    }
    // Stays null without headers, so that section is left out.
    Json fields;
    for (const auto& [name, value] : headers) {
        fields[name] = value;
    }
    if (!fields.empty()) {
        text += "\nheaders" + DumpJson(Masked(std::move(fields)));
    }
    return text;
}

} // namespace plinkary
