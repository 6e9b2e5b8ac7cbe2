/*
 * Answers the game's HTTP requests for installs, logins, bank values, stored items and the
 * manifest. Each request runs alone, under one lock and in one transaction: it is first
 * authenticated, then routed by its path to a handler. An Exchange carries what the checks found
 * to the handler, and the handler's reply back. Refusals are thrown from any depth and become JSON
 * errors with the transaction uncommitted, so a handler may write before it has checked
 * everything.
 */
#include "server/gameserver/GameServer.h"

#include "foundation/Settings.h"
#include "foundation/crypto/Digest.h"
#include "foundation/crypto/Tokens.h"
#include "foundation/files/Files.h"
#include "foundation/net/UriExtensions.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"
#include "server/accounts/Secrets.h"
#include "server/dispatch/Refusal.h"
#include "server/http/Router.h"

#include <limits>

namespace plinkary::server {
namespace {

/// The codes of the server's refusals, which the client maps onto its own.
namespace Code {
constexpr int InvalidInput = 40002;
constexpr int InvalidKey = 40101;
constexpr int InvalidBuildId = 40102;
constexpr int InvalidSession = 40103;
constexpr int InvalidSignature = 40104;
constexpr int InvalidThirdPartyToken = 40105;
constexpr int InvalidInstallId = 40107;
constexpr int InvalidTimestamp = 40108;
constexpr int AccessProhibited = 40501;
constexpr int AccountMergeConflict = 40901;
} // namespace Code

/// How far a request's clock may be from the server's.
constexpr std::chrono::minutes timestampTolerance{5};
constexpr std::size_t maxItemKeyBytes = 64;
// The client holds a balance in an int.
constexpr std::int64_t maxBankValue = std::numeric_limits<std::int32_t>::max();

// The constructor runs this script on every start, hence the IF NOT EXISTS. For the same reason, a
// column changed here does not reach a table that already exists.
constexpr char tables[] = R"sql(
CREATE TABLE IF NOT EXISTS game_users (
    id          TEXT PRIMARY KEY,
    facebook_id TEXT UNIQUE,
    created_at  INTEGER NOT NULL
);

-- An install id, its nonce and its user token are credentials, so only their digests are kept.
CREATE TABLE IF NOT EXISTS game_installs (
    digest       TEXT PRIMARY KEY,
    user_id      TEXT NOT NULL REFERENCES game_users ON DELETE CASCADE,
    nonce_digest TEXT NOT NULL,
    token_digest TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS game_bank (
    user_id TEXT NOT NULL REFERENCES game_users ON DELETE CASCADE,
    item    TEXT NOT NULL,
    value   INTEGER NOT NULL,
    PRIMARY KEY (user_id, item)
);

CREATE TABLE IF NOT EXISTS game_storage (
    user_id TEXT NOT NULL REFERENCES game_users ON DELETE CASCADE,
    item    TEXT NOT NULL,
    data    JSON TEXT NOT NULL,
    PRIMARY KEY (user_id, item)
);

-- The account that an install proved with its Facebook token while the login stands in conflict. The install may
-- read that account's items until the conflict is resolved.
CREATE TABLE IF NOT EXISTS game_conflicts (
    install_digest TEXT PRIMARY KEY REFERENCES game_installs ON DELETE CASCADE,
    user_id        TEXT NOT NULL REFERENCES game_users ON DELETE CASCADE
);

-- Signatures of changing requests, kept while their timestamp is still accepted, so that none is accepted twice.
CREATE TABLE IF NOT EXISTS game_used_signatures (
    signature  TEXT PRIMARY KEY,
    expires_at INTEGER NOT NULL
);
)sql";

Refusal Refuse(int status, int code, const std::string& message) {
    return {status, code, message};
}

HttpResponse RespondJson(int status, const Json& body) {
    return Respond(status, "application/json", DumpJson(body));
}

// Tells a header that was sent empty from one that was not sent, which looking at its value alone
// would not.
bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::ranges::any_of(headers,
                               [&](const HttpHeaders::Field& field) { return EqualsNoCase(field.first, name); });
}

/// The steps of a path, each decoded on its own so that an encoded '/' stays inside its step.
std::vector<std::string> Steps(std::string_view path) {
    std::vector<std::string> steps;
    for (const std::string& step : Split(path, '/', SplitOptions::RemoveEmpty)) {
        steps.push_back(PercentDecode(step));
    }
    return steps;
}

// A number parsed as unsigned is compared as unsigned, so 2^64 - 1 is refused without first
// turning into a negative number. A value written as 5.0 is a floating-point number to the parser
// and is refused too.
bool IsBankValue(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(maxBankValue);
    }
    return value.is_number_integer() && value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= maxBankValue;
}

// The limit counts bytes, not characters: 64 ASCII letters pass, while 33 letters of two bytes
// each make 66 and are refused.
std::string ItemKey(const std::string& key) {
    if (key.empty() || key.size() > maxItemKeyBytes) {
        throw Refuse(400, Code::InvalidInput, "The item key is empty or too long");
    }
    return key;
}

} // namespace

GameServerApp GameServerApp::FromSettings() {
    return {Settings::Get("gameServerToken"), Settings::Get("gameServerKey"), Settings::Get("gameServerSecret")};
}

// The state of one request. Verify fills in the install, the session flag and the body; the
// handlers set the reply, and the status and headers where the defaults do not fit. It refers to
// the request without owning it, so it must not outlive the call to Handle.
struct GameServer::Exchange {
    const HttpRequest& request;
    std::vector<std::string> steps;
    Instant now;
    /// The sender's install, or null.
    Json install;
    /// The nonce was sent, and is the install's.
    bool hasSession = false;
    // Stays null unless the request is a POST; after Verify, a POST's body is an object.
    Json body;
    int status = 200;
    Json reply = Json::object();
    HttpHeaders headers;

    // Handlers that change an existing install or user get it through here. The install is not
    // null once hasSession is set, because Verify sets the flag only after matching the nonce
    // against it.
    const Json& SessionInstall() const {
        if (!hasSession) {
            throw Refuse(401, Code::InvalidSession, "This request needs the install's nonce");
        }
        return install;
    }

    /// The install's user, provided that the body carries the install's user token.
    std::string SessionUser() const {
        const Json& session = SessionInstall();
        const Json& token = JsonMember(body, "user_token");
        // Identify and LoginFacebook each overwrite the stored digest, so only the token issued
        // last is accepted.
        if (!token.is_string() ||
            !ConstantTimeEquals(Digest(token.get<std::string>()), TextOf(session["token_digest"]))) {
            throw Refuse(401, Code::InvalidSession, "The user token is not valid");
        }
        return session["user_id"];
    }
};

GameServer::GameServer(const std::filesystem::path& databaseFile, GameServerApp app, Clock clock,
                       std::vector<std::filesystem::path> manifestFiles)
    : _app(std::move(app)),
      _clock(std::move(clock)),
      _manifestFiles(std::move(manifestFiles)),
      _database(databaseFile) {
    _database.ExecuteScript(tables);
}

HttpResponse GameServer::Handle(const HttpRequest& request) {
    Exchange exchange{.request = request, .steps = Steps(request.Path())};
    try {
        const std::scoped_lock lock(_mutex);
        // Read under the lock, so a request that had to wait is judged by the time of its turn.
        // The same instant then serves every check and every stored time of the request.
        exchange.now = _clock();
        Transaction transaction(_database);
        Verify(exchange);
        Route(exchange);
        // A Refusal skips this line, so neither a handler's earlier writes nor the request's used
        // signature are committed.
        transaction.Commit();
    } catch (const Refusal& refusal) {
        return RespondJson(refusal.Status(), {{"code", refusal.Reason()}, {"message", refusal.what()}});
    }
    HttpResponse response = RespondJson(exchange.status, exchange.reply);
    for (const auto& [name, value] : exchange.headers) {
        response.headers.Set(name, value);
    }
    return response;
}

// The first check that fails decides which code the client sees. The body is parsed last, after
// the signature and any nonce have passed.
void GameServer::Verify(Exchange& exchange) {
    const HttpHeaders& headers = exchange.request.headers;
    // With no key configured every request is refused; an empty header would otherwise equal the
    // empty key.
    if (_app.key.empty() || !ConstantTimeEquals(headers.Get("nlx-key"), _app.key)) {
        throw Refuse(401, Code::InvalidKey, "The API key is not valid");
    }
    const std::string timestamp = headers.Get("nlx-timestamp");
    const auto seconds = ParseInt64(timestamp);
    // Compared in seconds: a huge timestamp would overflow in the clock's finer unit.
    const std::int64_t nowSeconds = std::chrono::floor<std::chrono::seconds>(exchange.now).time_since_epoch().count();
    const std::int64_t tolerance = std::chrono::seconds(timestampTolerance).count();
    // Both ends are included: with a tolerance of 300 seconds and a clock at 1000, the timestamps
    // 700 to 1300 pass.
    if (!seconds || *seconds < nowSeconds - tolerance || *seconds > nowSeconds + tolerance) {
        throw Refuse(401, Code::InvalidTimestamp, "The timestamp is missing or too far from the server's clock");
    }
    if (headers.Get("nlx-build-id").empty()) {
        throw Refuse(401, Code::InvalidBuildId, "The build id is missing");
    }

    const bool isPost = exchange.request.method == "POST";
    // An empty nonce header still counts as sent. It then has to pass the nonce check below, which
    // refuses it.
    const bool sentNonce = isPost && HasHeader(headers, "nlx-nonce");
    const std::string nonce = headers.Get("nlx-nonce");
    // The signed text is the timestamp alone for anything but a POST. A POST with a nonce adds the
    // nonce and the raw body, so timestamp 1000, nonce ab and body {"x":1} give 1000ab{"x":1}. A
    // POST without a nonce adds a literal {} instead. The body must be used as received, since
    // parsing and writing it again could change its bytes.
    std::string signedText = timestamp;
    if (isPost) {
        signedText += sentNonce ? nonce + exchange.request.body : "{}";
    }
    const std::string signature = ToHex(HmacSha256(_app.secret, signedText));
    if (!ConstantTimeEquals(headers.Get("nlx-signature"), signature)) {
        throw Refuse(401, Code::InvalidSignature, "The request is not signed by this game");
    }
    // A request with a nonce changes a user's data, and the same one sent again must not undo later changes. An
    // identify carries no nonce: two new installs may sign the very same text in the same second.
    if (sentNonce) {
        _database.Execute("DELETE FROM game_used_signatures WHERE expires_at <= ?", {exchange.now});
        // No row is inserted when the signature is already there, which is how a repeat shows. The
        // tolerance is doubled because a timestamp may lie five minutes ahead and is still
        // accepted five minutes after it is reached, about ten minutes in all.
        if (_database.Execute("INSERT INTO game_used_signatures VALUES (?, ?) ON CONFLICT DO NOTHING",
                              {signature, exchange.now + 2 * timestampTolerance}) == 0) {
            throw Refuse(401, Code::InvalidSignature, "This request has been received before");
        }
    }

    // An unknown install id is not refused here, because identify turns it into a new guest. The
    // other handlers must cope with a null install themselves.
    if (const std::string installId = headers.Get("nlx-install-id"); !installId.empty()) {
        exchange.install = _database.Row("SELECT * FROM game_installs WHERE digest = ?", {Digest(installId)});
    }
    // A nonce that was sent has to be right, even for a request that could do without one.
    if (sentNonce) {
        if (exchange.install.is_null() || nonce.empty() ||
            !ConstantTimeEquals(Digest(nonce), TextOf(exchange.install["nonce_digest"]))) {
            throw Refuse(401, Code::InvalidSession, "The nonce is not this install's");
        }
        exchange.hasSession = true;
    }
    // An empty body is not JSON, so even identify and logout must send at least {}.
    if (isPost) {
        auto body = TryParseJson(exchange.request.body);
        if (!body || !body->is_object()) {
            throw Refuse(400, Code::InvalidInput, "The body must be a JSON object");
        }
        exchange.body = std::move(*body);
    }
}

// The number of steps is part of each match. The path /users/42/storage/a%2Fb has four steps, the
// last being "a/b", and so reaches the storage with that item key.
void GameServer::Route(Exchange& exchange) {
    const std::vector<std::string>& steps = exchange.steps;
    const bool isPost = exchange.request.method == "POST";
    if (!steps.empty() && steps[0] == "manifest" && !isPost) {
        return ServeManifest(exchange, steps);
    }
    if (steps.size() < 2 || steps[0] != "users") {
        throw Refuse(404, Code::InvalidInput, "There is nothing at this address");
    }
    if (isPost && steps.size() == 2 && steps[1] == "identify") {
        return Identify(exchange);
    }
    if (isPost && steps.size() == 3 && steps[1] == "login" && steps[2] == "facebook") {
        return LoginFacebook(exchange);
    }
    if (isPost && steps.size() == 2 && steps[1] == "logout") {
        return Logout(exchange);
    }
    // The user id is passed on as the path gives it; the handlers compare it with the sender's
    // install. They treat any method but POST as a read.
    if (steps.size() == 3 && steps[2] == "bank") {
        return ServeBank(exchange, steps[1]);
    }
    if (steps.size() == 4 && steps[2] == "storage") {
        return ServeStorage(exchange, steps[1], ItemKey(steps[3]));
    }
    throw Refuse(404, Code::InvalidInput, "There is nothing at this address");
}

// An install that the server knows keeps its user; any other becomes a new guest.
void GameServer::Identify(Exchange& exchange) {
    std::string installId = exchange.request.headers.Get("nlx-install-id");
    std::string userId;
    if (exchange.install.is_null()) {
        // An unknown id that the client sent is replaced and not adopted, so install ids come from
        // the server's own random tokens.
        installId = RandomToken();
        userId = NewGuid();
        _database.Execute("INSERT INTO game_users (id, created_at) VALUES (?, ?)", {userId, exchange.now});
        // The two empty digests only satisfy NOT NULL until the update below fills them in, within
        // the same transaction.
        _database.Execute("INSERT INTO game_installs VALUES (?, ?, '', '')", {Digest(installId), userId});
    } else {
        userId = exchange.install["user_id"];
    }
    const std::string nonce = RandomToken();
    const std::string userToken = RandomToken();
    // Every identify renews both credentials, so the nonce and user token handed out before stop
    // working. Their plain values exist only in this reply, as the table keeps digests.
    _database.Execute("UPDATE game_installs SET nonce_digest = ?, token_digest = ? WHERE digest = ?",
                      {Digest(nonce), Digest(userToken), Digest(installId)});
    exchange.reply = {{"user_id", userId}, {"user_token", userToken}};
    exchange.headers.Set("nlx-nonce", nonce);
    exchange.headers.Set("nlx-install-id", installId);
}

// Links the install's user to a Facebook account, or moves the install to the user already linked.
// Say the install belongs to A and the Facebook account to B: the first call answers 409 and names
// both. A second call with force_overwrite then chooses by user_id: A takes the link over from B,
// while B takes over the install. Without such a conflict the guest is linked at once.
void GameServer::LoginFacebook(Exchange& exchange) {
    const Json& install = exchange.SessionInstall();
    const Json& token = JsonMember(exchange.body, "token");
    // A token that is not a string ends like an unknown or expired one. The two sign-in tables are
    // not created by the script above, so the database must have them already.
    const Json holder = token.is_string()
                            ? _database.Row("SELECT user_id FROM sign_in_tokens "
                                            "JOIN sign_in_users ON id = user_id "
                                            "WHERE digest = ? AND provider = 'Facebook' AND expires_at > ?",
                                            {Digest(token.get<std::string>()), exchange.now})
                            : Json();
    if (holder.is_null()) {
        throw Refuse(401, Code::InvalidThirdPartyToken, "The Facebook token is not valid");
    }
    const std::string facebookId = holder["user_id"];
    const std::string guest = install["user_id"];
    const Json connected = _database.Row("SELECT id FROM game_users WHERE facebook_id = ?", {facebookId});
    std::string chosen = guest;
    if (!connected.is_null() && connected["id"] != guest) {
        const std::string connectedId = connected["id"];
        if (JsonString(exchange.body, "force_overwrite") != "true") {
            // An install has at most one conflict row, so a later conflict with another account
            // replaces the earlier one and ends the read access it gave.
            _database.Execute("INSERT OR REPLACE INTO game_conflicts VALUES (?, ?)",
                              {TextOf(install["digest"]), connectedId});
            // This is set as a reply and not thrown, because a Refusal would skip the commit and
            // lose the conflict row that CheckReader relies on.
            exchange.status = 409;
            exchange.reply = {{"code", Code::AccountMergeConflict},
                              {"message", "An account already exists for this Facebook account"},
                              {"user_id", guest},
                              {"connected_user_id", connectedId}};
            return;
        }
        // Only the two accounts that the caller has proved may be chosen.
        chosen = JsonString(exchange.body, "user_id");
        if (chosen != guest && chosen != connectedId) {
            throw Refuse(403, Code::AccessProhibited, "The chosen account is neither of the two");
        }
    }
    if (chosen == guest) {
        // The link is cleared first because facebook_id is unique: setting it while another user
        // still holds it would fail. If the guest holds it already, the two updates leave it as it
        // was.
        _database.Execute("UPDATE game_users SET facebook_id = NULL WHERE facebook_id = ?", {facebookId});
        _database.Execute("UPDATE game_users SET facebook_id = ? WHERE id = ?", {facebookId, guest});
    }
    // The install gets a new user token whichever account was chosen, while its nonce stays valid.
    // The account that was not chosen keeps its bank and storage rows.
    const std::string userToken = RandomToken();
    _database.Execute("UPDATE game_installs SET user_id = ?, token_digest = ? WHERE digest = ?",
                      {chosen, Digest(userToken), TextOf(install["digest"])});
    _database.Execute("DELETE FROM game_conflicts WHERE install_digest = ?", {TextOf(install["digest"])});
    exchange.reply = {{"user_id", chosen}, {"user_token", userToken}};
}

// The user token is checked for its refusal alone; the returned id is not needed. Only the install
// is removed, not the user's data, so a later identify with the same install id makes a new guest.
void GameServer::Logout(Exchange& exchange) {
    exchange.SessionUser();
    _database.Execute("DELETE FROM game_installs WHERE digest = ?", {TextOf(exchange.install["digest"])});
    exchange.reply = {{"success", true}};
}

// A GET carries no nonce, so the install id alone says who reads.
void GameServer::CheckReader(const Exchange& exchange, const std::string& userId) {
    if (exchange.install.is_null()) {
        throw Refuse(401, Code::InvalidInstallId, "The install is not known");
    }
    // An install of user A with an open conflict over B may read A and B, but gets a 403 for C.
    if (exchange.install["user_id"] != userId &&
        !_database.Exists("SELECT 1 FROM game_conflicts WHERE install_digest = ? AND user_id = ?",
                          {TextOf(exchange.install["digest"]), userId})) {
        throw Refuse(403, Code::AccessProhibited, "Only the user may read their data");
    }
}

// Reads and writes both answer with the whole bank. A write sets the items it names to the given
// values, without adding to the old ones, and leaves the others alone.
void GameServer::ServeBank(Exchange& exchange, const std::string& userId) {
    if (exchange.request.method == "POST") {
        if (exchange.SessionUser() != userId) {
            throw Refuse(403, Code::AccessProhibited, "Only the user may change their bank");
        }
        const Json& changes = JsonMember(exchange.body, "changes");
        if (!changes.is_object()) {
            throw Refuse(400, Code::InvalidInput, "The changes must be an object");
        }
        // Items are stored as they are checked. If the third is invalid, the refusal leaves the
        // first two uncommitted, so the changes take effect together or not at all.
        for (const auto& [item, value] : changes.items()) {
            if (!IsBankValue(value)) {
                throw Refuse(400, Code::InvalidInput, "A bank value must be a whole number from 0 to 2^31 - 1");
            }
            _database.Execute("INSERT OR REPLACE INTO game_bank VALUES (?, ?, ?)",
                              {userId, ItemKey(item), value.get<std::int64_t>()});
        }
    } else {
        CheckReader(exchange, userId);
    }
    if (!_database.Exists("SELECT 1 FROM game_users WHERE id = ?", {userId})) {
        throw Refuse(404, Code::InvalidInput, "There is no such user");
    }
    Json bank = Json::object();
    // INSERT OR REPLACE deletes the old row and adds a new one, so rowid order is the order in
    // which the items were last written.
    for (const Json& row :
         _database.Rows("SELECT item, value FROM game_bank WHERE user_id = ? ORDER BY rowid", {userId})) {
        bank[row["item"].get<std::string>()] = row["value"];
    }
    exchange.reply = {{"success", true}, {"bank", std::move(bank)}};
}

// A write replaces the item's whole document and merges nothing. The key's length was already
// checked by Route.
void GameServer::ServeStorage(Exchange& exchange, const std::string& userId, const std::string& item) {
    if (exchange.request.method == "POST") {
        if (exchange.SessionUser() != userId) {
            throw Refuse(403, Code::AccessProhibited, "Only the user may change their storage");
        }
        const Json& data = JsonMember(exchange.body, "storage_data");
        if (!data.is_object()) {
            throw Refuse(400, Code::InvalidInput, "The storage data must be an object");
        }
        _database.Execute("INSERT OR REPLACE INTO game_storage VALUES (?, ?, ?)", {userId, item, DumpJson(data)});
    } else {
        CheckReader(exchange, userId);
    }
    if (!_database.Exists("SELECT 1 FROM game_users WHERE id = ?", {userId})) {
        throw Refuse(404, Code::InvalidInput, "There is no such user");
    }
    const Json row = _database.Row("SELECT data FROM game_storage WHERE user_id = ? AND item = ?", {userId, item});
    // An item that was never stored is a success with null data, not a 404, which is kept for an
    // unknown user.
    exchange.reply = {{"success", true}, {"storage_data", row.is_null() ? Json() : row["data"]}};
}

// Accepts manifest, the app's skuid and one more step, optionally followed by "hasnew". The third
// step must be present, but its value does not choose the document. No install is needed.
void GameServer::ServeManifest(Exchange& exchange, const std::vector<std::string>& steps) {
    const bool askingOnly = steps.size() == 4 && steps[3] == "hasnew";
    if ((steps.size() != 3 && !askingOnly) || !ConstantTimeEquals(steps[1], _app.skuid)) {
        throw Refuse(404, Code::InvalidInput, "There is no manifest for this game and version");
    }
    std::optional<std::string> text;
    // The files are in order of preference, and the first that can be read wins. If that one is
    // not a JSON object the answer is 404; the next file is not tried.
    for (const auto& file : _manifestFiles) {
        if ((text = Files::TryRead(file))) {
            break;
        }
    }
    const std::optional<Json> document = text ? TryParseJson(*text) : std::nullopt;
    if (!document || !document->is_object()) {
        throw Refuse(404, Code::InvalidInput, "There is no manifest for this game and version");
    }
    // The hash covers the file's text as read, so a change of whitespace alone also makes the
    // manifest new.
    const std::string hash = ToHex(Sha256(*text));
    const std::string_view url = exchange.request.url;
    const std::string query(url.substr(std::min(url.size(), url.find('?') + 1)));
    const auto values = UriExtensions::ParseQueryString(query);
    const auto saved = values.find("saved_hash");
    // A missing or empty saved_hash counts as having no manifest yet. If it is given more than
    // once, the first value decides.
    const bool isNew = saved == values.end() || saved->second.empty() || saved->second.front() != hash;
    if (askingOnly) {
        exchange.reply = {{"new_manifest", isNew}};
        return;
    }
    const auto now = std::chrono::floor<std::chrono::seconds>(exchange.now).time_since_epoch().count();
    exchange.reply = {{"timestamp", now},
                      {"new_manifest", isNew},
                      {"manifest_hash", hash},
                      {"manifest_revision_id", hash.substr(0, 12)}};
    // A client whose saved hash still matches gets the hash and the time, but not the document
    // again.
    if (isNew) {
        exchange.reply["manifest"] = *document;
    }
}

} // namespace plinkary::server
