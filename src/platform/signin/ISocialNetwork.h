#pragma once

#include "foundation/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace plinkary {

/// An answer of the social network.
struct SocialResult {
    std::string error;
    bool cancelled = false;
    /// JSON text. That of a login or a refresh is {user_id, access_token}, and must stay out of logs.
    std::string rawResult;
};

enum class GraphMethod { Get, Delete };

/// The social network's SDK. It remembers its user from one launch to the next, and answers on a later frame.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// `onDone` runs whether or not it has worked.
    virtual void Initialize(Callback<> onDone) = 0;
    /// Tells the network that the game has been opened.
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Callback<const std::optional<SocialResult>&> onResult) = 0;
    virtual void RefreshCurrentAccessToken(Callback<const SocialResult&> onResult) = 0;
    virtual void LogOut() = 0;

    /// Getting "/me" gives {id, name}; deleting "/me/permissions" revokes the user's tokens.
    virtual void Graph(const std::string& path, GraphMethod method, Callback<const SocialResult&> onResult) = 0;
};

} // namespace plinkary
