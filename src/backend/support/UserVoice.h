#pragma once

#include <memory>
#include <string>

namespace plinkary {

class IUserVoicePlatform;

/// Tells the support service who the player is, and opens its screens. It lasts through reboots.
class UserVoice {
public:
    static UserVoice& Instance();

    /// After each login and reconnect. Until the first, the screens do not open.
    void Initialize(const std::string& v5UserId, const std::string& brainCloudId);

    void ShowUserVoice() const;
    void ShowUserVoiceForum() const;
    void ShowUserVoiceContacUs() const;
    void ShowUserVoicePostIdeas() const;

private:
    std::shared_ptr<IUserVoicePlatform> _uvPlatform;
};

} // namespace plinkary
