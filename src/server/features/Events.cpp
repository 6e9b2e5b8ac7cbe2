/*
 * Stores each message as one row of the events table and registers the operations on it. Listing,
 * changing and deleting all match on recipient_id, so a sender has no hold on an event once it is
 * sent, unless they sent it to themselves.
 */
#include "server/features/Events.h"

#include "foundation/crypto/Tokens.h"
#include "server/dispatch/Dispatcher.h"

namespace plinkary::server {
namespace {

// An unknown id and the id of another player's event both change no row, so the two get the same
// answer.
void RequireChange(int changedRows) {
    if (changedRows == 0) {
        throw Refusal::NotFound("You have received no such event");
    }
}

Json Send(Call& call) {
    // The statement names no columns, so the values must stay in the order of the table's own.
    return call.database.Row("INSERT INTO events VALUES (?, ?, ?, ?, ?, ?) RETURNING id AS evId",
                             {NewGuid(), call.caller, call.PlayerArgument("toProfileId"),
                              call.arguments.NonEmptyText("eventType"), call.now, call.arguments.Document("data")});
}

Json List(Call& call) {
    return {{"incoming_events",
             call.database.Rows("SELECT id AS evId, type AS eventType, data AS eventData, sender_id AS fromPlayerId, "
                                "recipient_id AS toPlayerId, CAST(created_at AS TEXT) AS createdAt "
                                "FROM events WHERE recipient_id = ? ORDER BY rowid",
                                {call.caller})}};
}

void Update(Call& call) {
    // Only data changes; the event keeps its rowid and so its place in the list.
    RequireChange(call.database.Execute("UPDATE events SET data = ? WHERE id = ? AND recipient_id = ?",
                                        {call.arguments.Document("data"), call.arguments.Text("evId"), call.caller}));
}

void Delete(Call& call) {
    RequireChange(call.database.Execute("DELETE FROM events WHERE id = ? AND recipient_id = ?",
                                        {call.arguments.Text("evId"), call.caller}));
}

} // namespace

void AddEventOperations(Dispatcher& dispatcher) {
    dispatcher.Add("event.send", Send);
    dispatcher.Add("event.list", List);
    dispatcher.Add("event.update", Update);
    dispatcher.Add("event.delete", Delete);
}

} // namespace plinkary::server
