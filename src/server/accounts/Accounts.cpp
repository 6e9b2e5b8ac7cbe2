#include "server/accounts/Accounts.h"

#include "foundation/crypto/Tokens.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/SignIn.h"
#include "server/accounts/SignInLimits.h"
#include "server/dispatch/Dispatcher.h"

namespace plinkary::server {
namespace {

// Anything shorter could be guessed.
constexpr std::size_t minAnonymousIdBytes = 32;
constexpr std::size_t maxPictureUrlBytes = 2048;

struct Identity {
    IdentityKind kind;
    std::string externalId;
};

std::optional<std::string> FindHolder(const Call& call, const Identity& identity) {
    const Json row = call.database.Row("SELECT player_id FROM identities WHERE kind = ? AND external_id = ?",
                                       {ToString(identity.kind), identity.externalId});
    return row.is_null() ? std::nullopt : std::optional(row["player_id"].get<std::string>());
}

/// False when the player has an identity of that kind already.
bool TryGive(const Call& call, const Identity& identity, const std::string& playerId) {
    return call.database.Execute("INSERT INTO identities VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                                 {ToString(identity.kind), identity.externalId, playerId}) > 0;
}

std::string CreatePlayer(const Call& call, const Identity& identity) {
    std::string playerId = NewGuid();
    call.database.Execute("INSERT INTO players (id, last_login) VALUES (?, ?)", {playerId, call.now});
    TryGive(call, identity, playerId);
    return playerId;
}

Json LogIn(SignInLimits& limits, const Call& call, const Identity& identity, int reasonWhenMissing) {
    const bool createIfMissing = call.arguments.Flag("createIfMissing");
    const std::optional<std::string> holder = FindHolder(call, identity);
    if (!holder && !createIfMissing) {
        throw Refusal(404, reasonWhenMissing, "No player has this identity");
    }
    if (!holder) {
        CountSignUp(limits, call);
    }
    const std::string playerId = holder ? *holder : CreatePlayer(call, identity);
    const Json player =
        call.database.Row("UPDATE players SET last_login = ? WHERE id = ? RETURNING name", {call.now, playerId});
    return {{"id", playerId},
            {"profileId", playerId},
            {"newUser", !holder},
            {"playerName", player["name"]},
            {"sessionId", call.sessions.Open(playerId, call.now)}};
}

Json AuthenticateAnonymous(SignInLimits& limits, Call& call) {
    const std::string anonymousId = call.arguments.Text("anonymousId");
    if (anonymousId.size() < minAnonymousIdBytes) {
        throw Refusal::Malformed("The anonymous id is too short");
    }
    return LogIn(limits, call, {IdentityKind::Anonymous, Digest(anonymousId)}, BackendReason::PlayerGone);
}

Identity ReadSignedInIdentity(const Call& call) {
    const IdentityKind provider = ReadProvider(call);
    return {provider, VerifySignedInUser(call, provider)};
}

Json Authenticate(SignInLimits& limits, Call& call) {
    return LogIn(limits, call, ReadSignedInIdentity(call), BackendReason::UnknownIdentity);
}

void AttachIdentity(Call& call) {
    const Identity identity = ReadSignedInIdentity(call);
    const std::optional<std::string> holder = FindHolder(call, identity);
    if (holder && holder != call.caller) {
        throw Refusal(409, BackendReason::IdentityTaken, "This identity belongs to another player");
    }
    if (!holder && !TryGive(call, identity, call.caller)) {
        throw Refusal(409, BackendReason::IdentityAlreadyAttached, "The player has another identity of this kind");
    }
}

void DeletePlayer(Call& call) {
    call.database.Execute("DELETE FROM players WHERE id = ?", {call.caller});
    call.sessions.CloseAllOf(call.caller);
}

void UpdateName(Call& call) {
    call.database.Execute("UPDATE players SET name = ? WHERE id = ?", {call.arguments.Text("playerName"), call.caller});
}

void UpdatePicture(Call& call) {
    call.database.Execute("UPDATE players SET picture_url = ? WHERE id = ?",
                          {call.arguments.Text("pictureUrl", maxPictureUrlBytes), call.caller});
}

void UpdateAttributes(Call& call) {
    call.database.Execute("UPDATE players SET attributes = ? WHERE id = ?",
                          {call.arguments.Document("attributes"), call.caller});
}

} // namespace

void AddAccountOperations(Dispatcher& dispatcher, std::shared_ptr<SignInLimits> limits) {
    dispatcher.Add(
        "account.authenticateAnonymous", [limits](Call& call) { return AuthenticateAnonymous(*limits, call); },
        Access::Anybody);
    dispatcher.Add(
        "account.authenticate", [limits](Call& call) { return Authenticate(*limits, call); }, Access::Anybody);
    dispatcher.Add("account.attachIdentity", AttachIdentity);
    dispatcher.Add("account.delete", DeletePlayer);
    dispatcher.Add("account.updateName", UpdateName);
    dispatcher.Add("account.updatePicture", UpdatePicture);
    dispatcher.Add("account.updateAttributes", UpdateAttributes);
}

} // namespace plinkary::server
