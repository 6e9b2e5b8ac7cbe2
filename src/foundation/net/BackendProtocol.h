#pragma once

#include "foundation/net/HttpMessage.h"

#include <string>
#include <string_view>

// What the backend client and the server agree on.
//
// A call is `POST <server>/dispatcherv2/<operation>` with a JSON object of arguments as its body. The reply is
// {"status":200,"data":...} or {"status":<HTTP status>,"reason_code":<BackendReason>,"status_message":"..."}.

namespace plinkary {

/// Why the backend refused a call.
namespace BackendReason {
/// The anonymous player stored on this device no longer exists. The game answers by wiping its profile.
inline constexpr int PlayerGone = 40206;
inline constexpr int IdentityTaken = 40211;
inline constexpr int IdentityAlreadyAttached = 40212;
inline constexpr int SessionExpired = 40303;
inline constexpr int BadAppleToken = 40307;
inline constexpr int VersionMismatch = 40555;
inline constexpr int BadSocialToken = 500011;

/// The credential is genuine, but no player has that identity.
inline constexpr int UnknownIdentity = 41001;
inline constexpr int WrongPassphrase = 41002;
inline constexpr int BadSignature = 41003;
inline constexpr int Malformed = 41004;
inline constexpr int TooLarge = 41005;
/// There is no such thing, or it is not the caller's; the two are not told apart.
inline constexpr int NotFound = 41006;
inline constexpr int MatchCompleted = 41007;
inline constexpr int FileExists = 41008;
inline constexpr int ServerFault = 41009;
/// The match waits for another player, or the change would alter what another player has played.
inline constexpr int NotYourTurn = 41010;
/// Too many sign-ins with this name, or from this address, have failed of late.
inline constexpr int TooManyAttempts = 41011;
/// The server has no room to save the call's changes, and kept none of them: the same call may be sent again later.
inline constexpr int StorageFull = 41012;

// Reported by the client itself.
inline constexpr int Unreachable = 42001;
inline constexpr int NotLoggedIn = 42002;
inline constexpr int UnreadableFile = 42003;
inline constexpr int UnreadableReply = 42004;
} // namespace BackendReason

/// How the game identifies itself to the backend. Both ends read it from the settings.
struct BackendApp {
    std::string id;
    std::string secret;

    static BackendApp FromSettings();
};

namespace BackendProtocol {
inline constexpr std::string_view dispatcherPath = "/dispatcherv2";
inline constexpr char appIdHeader[] = "X-App-Id";
inline constexpr char appVersionHeader[] = "X-App-Version";
inline constexpr char sessionHeader[] = "X-Session";
inline constexpr char signatureHeader[] = "X-Signature";

/// The value of `signatureHeader` for one call.
std::string Sign(std::string_view appSecret, std::string_view operation, std::string_view body);
/// A signed call, addressed by its path alone.
HttpRequest Request(const BackendApp& app, std::string_view operation, std::string body, std::string sessionId);
/// The reply text of a refused call.
std::string ErrorText(int status, int reasonCode, std::string_view message);
} // namespace BackendProtocol

/// The ways in which a player can be known to the backend.
enum class IdentityKind { Anonymous, Facebook, Apple };

/// The kind's name on the wire.
std::string_view ToString(IdentityKind kind);

} // namespace plinkary
