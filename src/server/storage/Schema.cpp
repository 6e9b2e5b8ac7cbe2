/*
 * Brings a database of any age to the present tables in one transaction: it creates what is
 * missing, adds a column that older databases lack, then strips credentials from stored records.
 * The tables hang together by foreign keys to players, so deleting a player cascades through
 * identities, records, scores, friends, events, devices and files. Sign-in users and their tokens
 * stand apart from players and are not reached by that cascade.
 */
#include "server/storage/Schema.h"

#include "foundation/json/Credentials.h"
#include "foundation/json/Json.h"
#include "server/storage/Database.h"

namespace plinkary::server {
namespace {

// Times are milliseconds since 1970. Whatever belongs to a player goes when the player is deleted.
constexpr char tables[] = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id          TEXT PRIMARY KEY,
    name        TEXT NOT NULL DEFAULT '',
    picture_url TEXT NOT NULL DEFAULT '',
    attributes  JSON TEXT NOT NULL DEFAULT '{}',
    matchmaking INTEGER NOT NULL DEFAULT 0,
    last_login  INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS players_to_match ON players (last_login) WHERE matchmaking;

-- An anonymous id is a credential, so its external_id is a digest.
CREATE TABLE IF NOT EXISTS identities (
    kind        TEXT NOT NULL,
    external_id TEXT NOT NULL,
    player_id   TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (kind, external_id),
    UNIQUE (player_id, kind)
);

CREATE TABLE IF NOT EXISTS sign_in_users (
    id              TEXT PRIMARY KEY,
    provider        TEXT NOT NULL,
    name            TEXT NOT NULL COLLATE NOCASE,
    salt            TEXT NOT NULL,
    passphrase_hash TEXT NOT NULL,
    UNIQUE (provider, name)
);

CREATE TABLE IF NOT EXISTS sign_in_tokens (
    digest     TEXT PRIMARY KEY,
    user_id    TEXT NOT NULL REFERENCES sign_in_users,
    expires_at INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS singletons (
    player_id  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    type       TEXT NOT NULL,
    version    INTEGER NOT NULL,
    shared     INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    data       JSON TEXT NOT NULL,
    PRIMARY KEY (player_id, type)
);

-- summary_id is the game's own id of the match, by which a repeated creation is recognised.
CREATE TABLE IF NOT EXISTS matches (
    id             TEXT PRIMARY KEY,
    owner_id       TEXT NOT NULL,
    summary_id     TEXT,
    version        INTEGER NOT NULL DEFAULT 0,
    completed      INTEGER NOT NULL DEFAULT 0,
    current_player TEXT NOT NULL DEFAULT '',
    created_at     INTEGER NOT NULL,
    updated_at     INTEGER NOT NULL DEFAULT 0,
    state          JSON TEXT NOT NULL DEFAULT '{}',
    statistics     JSON TEXT NOT NULL DEFAULT '{}',
    summary        JSON TEXT NOT NULL DEFAULT '{}',
    UNIQUE (owner_id, summary_id)
);

CREATE TABLE IF NOT EXISTS match_players (
    match_id  TEXT NOT NULL REFERENCES matches ON DELETE CASCADE,
    player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    seat      INTEGER NOT NULL,
    listed    INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (match_id, player_id)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS matches_of_player ON match_players (player_id, listed);

CREATE TRIGGER IF NOT EXISTS matches_go_with_player BEFORE DELETE ON players BEGIN
    DELETE FROM matches WHERE id IN (SELECT match_id FROM match_players WHERE player_id = old.id);
END;

CREATE TABLE IF NOT EXISTS scores (
    player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    board     TEXT NOT NULL,
    score     INTEGER NOT NULL,
    posted_at INTEGER NOT NULL,
    data      JSON TEXT NOT NULL,
    PRIMARY KEY (player_id, board)
);
CREATE INDEX IF NOT EXISTS ranking ON scores (board, score DESC, posted_at);

CREATE TABLE IF NOT EXISTS friends (
    player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    friend_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (player_id, friend_id)
);
CREATE INDEX IF NOT EXISTS friends_reversed ON friends (friend_id);

CREATE TABLE IF NOT EXISTS events (
    id           TEXT PRIMARY KEY,
    sender_id    TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    recipient_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    type         TEXT NOT NULL,
    created_at   INTEGER NOT NULL,
    data         JSON TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS events_to ON events (recipient_id);
CREATE INDEX IF NOT EXISTS events_from ON events (sender_id);

-- A device that is no longer registered keeps the messages sent to it before, until its player registers it again.
CREATE TABLE IF NOT EXISTS push_devices (
    token_digest TEXT PRIMARY KEY,
    player_id    TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    platform     TEXT NOT NULL,
    active       INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS devices_of_player ON push_devices (player_id);

CREATE TABLE IF NOT EXISTS push_messages (
    id            INTEGER PRIMARY KEY,
    token_digest  TEXT NOT NULL REFERENCES push_devices ON DELETE CASCADE,
    alert_content JSON TEXT NOT NULL,
    custom_data   JSON TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS messages_of_device ON push_messages (token_digest);

CREATE TABLE IF NOT EXISTS files (
    player_id   TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    folder      TEXT NOT NULL,
    name        TEXT NOT NULL,
    shareable   INTEGER NOT NULL,
    uploaded_at INTEGER NOT NULL,
    content     BLOB NOT NULL,
    PRIMARY KEY (player_id, folder, name)
);
)sql";

} // namespace

// Can run again on a database that is already up to date: the tables exist, the column is found,
// and records without credentials are not rewritten. An error at any step, including a candidate
// record whose data does not parse as JSON, leaves as an exception and undoes all the steps.
void CreateBackendTables(Database& database) {
    // SQLite's schema changes are transactional, so a failure cannot leave some tables created and
    // others not.
    Transaction transaction(database);
    // IF NOT EXISTS skips an existing table even when its columns differ, so editing a table's
    // definition in the script reaches new databases only; older ones need a step of their own,
    // like the one below. The trigger on players must stay BEFORE DELETE: the cascade empties the
    // player's rows in match_players, and an AFTER trigger would find no matches to delete. In
    // matches, NULLs count as distinct under UNIQUE, so one owner can have many matches without a
    // summary_id.
    database.ExecuteScript(tables);
    // A database created by the script above has the column already, so this holds only for a
    // push_devices table made earlier.
    if (!database.Exists("SELECT 1 FROM pragma_table_info('push_devices') WHERE name = 'active'")) {
        // SQLite accepts a new NOT NULL column only with a default that is not null. Devices
        // already stored get 1 and so count as active.
        database.ExecuteScript("ALTER TABLE push_devices ADD COLUMN active INTEGER NOT NULL DEFAULT 1");
    }
    // Older games uploaded their tokens inside their records.
    for (Json& row : database.Rows("SELECT player_id, type, data FROM singletons "
                                   "WHERE data LIKE '%access\\_token%' ESCAPE '\\' OR data LIKE '%idToken%' "
                                   "OR data LIKE '%pushToken%'")) {
        // LIKE only narrows the search and matches anywhere in the text, in names and values
        // alike, so a row found by it may hold nothing to erase and is then not written. The
        // escape makes the underscore literal, where a bare one would match any character. The
        // data column is declared JSON TEXT and so arrives parsed, ready for editing in place.
        if (EraseCredentials(row["data"])) {
            // Rows has read the whole result before the loop begins, so updating the same table
            // does not disturb the search. The dumped text is a temporary that lasts until Execute
            // returns, as long as its binding needs it. The record's version and updated_at stay
            // as they were.
            database.Execute("UPDATE singletons SET data = ? WHERE player_id = ? AND type = ?",
                             {DumpJson(row["data"]), TextOf(row["player_id"]), TextOf(row["type"])});
        }
    }
    // Without this call the destructor would roll back all of the above.
    transaction.Commit();
}

} // namespace plinkary::server
