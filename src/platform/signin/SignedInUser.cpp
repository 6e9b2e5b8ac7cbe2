/*
 * Reads an account from the "data" object of a JSON reply; an empty user id or token makes it
 * nothing, while an empty name is accepted.
 */
#include "platform/signin/SignedInUser.h"

#include "foundation/json/Json.h"

namespace plinkary {

std::optional<SignedInUser> SignedInUser::FromReply(std::string_view jsonResponse) {
    const Json reply = TryParseJson(jsonResponse).value_or(Json());
    const Json& data = JsonMember(reply, "data");
    SignedInUser user{JsonString(data, "userId"), JsonString(data, "name"), JsonString(data, "token")};
    if (user.userId.empty() || user.token.empty()) {
        return std::nullopt;
    }
    return user;
}

} // namespace plinkary
