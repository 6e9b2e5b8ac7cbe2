#include "server/features/Push.h"

#include "server/accounts/Secrets.h"
#include "server/dispatch/Dispatcher.h"

namespace plinkary::server {
namespace {

// A device that stays away keeps only its newest messages.
constexpr std::int64_t inboxSize = 20;

// A device token is stored like any other credential.
std::string ReadDevice(const Call& call) {
    return Digest(call.arguments.NonEmptyText("token"));
}

void Register(Call& call) {
    const std::string device = ReadDevice(call);
    // A device that changes hands must not show its earlier player's messages.
    call.database.Execute("DELETE FROM push_devices WHERE token_digest = ? AND player_id <> ?", {device, call.caller});
    call.database.Execute("INSERT INTO push_devices (token_digest, player_id, platform) VALUES (?, ?, ?) "
                          "ON CONFLICT DO UPDATE SET active = 1",
                          {device, call.caller, call.arguments.NonEmptyText("platform")});
}

// The game deregisters and registers again after every login, so what was sent in between must still arrive.
void DeregisterAll(Call& call) {
    call.database.Execute("UPDATE push_devices SET active = 0 WHERE player_id = ?", {call.caller});
}

void Send(Call& call) {
    const std::string alertContent = call.arguments.Document("alertContent");
    const std::string customData = call.arguments.Document("customData");
    const Json devices = call.database.Rows("SELECT token_digest FROM push_devices WHERE player_id = ? AND active",
                                            {call.PlayerArgument("toProfileId")});
    for (const Json& row : devices) {
        const std::string_view device = TextOf(row["token_digest"]);
        call.database.Execute("INSERT INTO push_messages VALUES (NULL, ?, ?, ?)", {device, alertContent, customData});
        call.database.Execute("DELETE FROM push_messages WHERE id IN ("
                              "SELECT id FROM push_messages WHERE token_digest = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                              {device, inboxSize});
    }
}

// Only the player to whom the device is registered reads its inbox: the token alone is not enough.
Json Collect(Call& call) {
    const std::string device = ReadDevice(call);
    if (!call.database.Exists("SELECT 1 FROM push_devices WHERE token_digest = ? AND player_id = ?",
                              {device, call.caller})) {
        return {{"messages", Json::array()}};
    }
    Json messages = call.database.Rows("SELECT alert_content AS alertContent, custom_data AS customData "
                                       "FROM push_messages WHERE token_digest = ? ORDER BY id",
                                       {device});
    call.database.Execute("DELETE FROM push_messages WHERE token_digest = ?", {device});
    return {{"messages", std::move(messages)}};
}

} // namespace

void AddPushOperations(Dispatcher& dispatcher) {
    dispatcher.Add("push.register", Register);
    dispatcher.Add("push.deregisterAll", DeregisterAll);
    dispatcher.Add("push.send", Send);
    dispatcher.Add("push.collect", Collect);
}

} // namespace plinkary::server
