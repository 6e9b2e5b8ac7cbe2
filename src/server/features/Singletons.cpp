/*
 * Keeps at most one entity of each type per player, with a version that rises on every update. A
 * write goes through the type, version and acl checks before a single upsert stores it, and a
 * refusal from any of them leaves the row as it was. Reads and writes build their answer from the
 * row in the same way. Players reach their own rows through the caller's id, and those of others
 * only where the shared flag is set.
 */
#include "server/features/Singletons.h"

#include "foundation/json/Credentials.h"
#include "server/dispatch/Dispatcher.h"
#include "server/http/Router.h"

#include <fmt/format.h>

namespace plinkary::server {
namespace {

// An update that expects this version skips the comparison and overwrites whatever is stored.
constexpr std::int64_t anyVersion = -1;
constexpr std::string_view sharedType = "summary";

std::string ReadType(const Call& call) {
    std::string type = call.arguments.Text("entityType");
    if (type != "profile" && type != "inventory_delta" && type != sharedType) {
        throw Refusal::Malformed("There is no such entity type");
    }
    return type;
}

// The acl must state "other" explicitly: a missing one becomes null, equals neither 0 nor 1, and
// is refused. A 1 passes for the summary alone.
bool ReadShared(const Call& call, std::string_view type) {
    const Json other = call.arguments.Object("acl").value("other", Json());
    if (other == 0 || (other == 1 && type == sharedType)) {
        return other == 1;
    }
    throw Refusal::Malformed("Other players may read a summary, and nothing more");
}

Json Describe(const Json& row) {
    Json entity{{"entityId", fmt::format("{}/{}", TextOf(row["player_id"]), TextOf(row["type"]))},
                {"entityType", row["type"]},
                {"version", row["version"]},
                {"createdAt", row["created_at"]},
                {"updatedAt", row["updated_at"]},
                {"acl", {{"other", row["shared"]}}}};
    // The row that Update returns has no data column, so a writer is not sent back what it has
    // just stored.
    if (row.contains("data")) {
        entity["data"] = row["data"];
    }
    return entity;
}

void CheckVersion(const Call& call, std::string_view type) {
    const std::int64_t expected = call.arguments.Integer("version", anyVersion);
    if (expected == anyVersion) {
        return;
    }
    // A missing row counts as version 0, so expecting 0 means "create it". With version 3 stored,
    // expecting 2 is refused and expecting 3 goes on to store version 4.
    const Json stored =
        call.database.Row("SELECT version FROM singletons WHERE player_id = ? AND type = ?", {call.caller, type});
    if (expected != (stored.is_null() ? 0 : stored["version"].get<std::int64_t>())) {
        throw Refusal(409, BackendReason::VersionMismatch, "The entity has changed in the meantime");
    }
}

/// The entity's data, without the credentials that older games put into it.
std::string ReadData(const Call& call) {
    call.arguments.Document("data", maxRequestBytes);
    Json data = call.arguments.Object("data");
    EraseCredentials(data);
    return DumpJson(data);
}

Json Update(Call& call) {
    const std::string type = ReadType(call);
    CheckVersion(call, type);
    // A first write starts at version 1 with both times equal. A later one leaves created_at
    // alone.
    return Describe(
        call.database.Row("INSERT INTO singletons VALUES (?1, ?2, 1, ?3, ?4, ?4, ?5) "
                          "ON CONFLICT DO UPDATE SET version = version + 1, shared = ?3, updated_at = ?4, data = ?5 "
                          "RETURNING player_id, type, version, shared, created_at, updated_at",
                          {call.caller, type, ReadShared(call, type), call.now, ReadData(call)}));
}

Json Read(Call& call) {
    const Json row =
        call.database.Row("SELECT * FROM singletons WHERE player_id = ? AND type = ?", {call.caller, ReadType(call)});
    return row.is_null() ? Json() : Describe(row);
}

// An unknown player and one who shares nothing both give an empty list.
Json ReadSharedOfPlayer(Call& call) {
    const std::string playerId = call.arguments.Text("profileId");
    Json entities = Json::array();
    for (const Json& row : call.database.Rows("SELECT * FROM singletons WHERE player_id = ? AND shared", {playerId})) {
        entities.push_back(Describe(row));
    }
    return {{"entities", std::move(entities)}};
}

} // namespace

void AddSingletonOperations(Dispatcher& dispatcher) {
    dispatcher.Add("singleton.update", Update);
    dispatcher.Add("singleton.read", Read);
    dispatcher.Add("singleton.readShared", ReadSharedOfPlayer);
}

} // namespace plinkary::server
