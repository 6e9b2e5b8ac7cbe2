/*
 * Forwards to the device's support platform, which is null until `Initialize` fetches it; before
 * that the four show methods do nothing. Each `Initialize` builds a fresh configuration and sends
 * it as serialized text, so a later login replaces the ids given by the earlier one.
 */
#include "backend/support/UserVoice.h"

#include "backend/support/UserVoiceConfig.h"
#include "engine/Engine.h"
#include "foundation/json/Serializer.h"
#include "platform/device/DeviceServices.h"
#include "platform/support/IUserVoicePlatform.h"

namespace plinkary {
namespace {

// An empty id is sent as the word "Unknown", so both custom fields carry a text.
std::string OrUnknown(const std::string& id) {
    return id.empty() ? "Unknown" : id;
}

} // namespace

UserVoice& UserVoice::Instance() {
    return ProcessWide<UserVoice>();
}

void UserVoice::Initialize(const std::string& v5UserId, const std::string& brainCloudId) {
    UserVoiceConfig config = UserVoiceConfig::Build();
    config.customFields["V5_User_ID"] = OrUnknown(v5UserId);
    config.customFields["BrainCloud_User_ID"] = OrUnknown(brainCloudId);
    _uvPlatform = DeviceServices::Get().support;
    _uvPlatform->Initialize(Serialize(config));
}

void UserVoice::ShowUserVoice() const {
    if (_uvPlatform) {
        _uvPlatform->ShowInterface();
    }
}

void UserVoice::ShowUserVoiceForum() const {
    if (_uvPlatform) {
        _uvPlatform->ShowForum();
    }
}

void UserVoice::ShowUserVoiceContacUs() const {
    if (_uvPlatform) {
        _uvPlatform->ShowContactUs();
    }
}

void UserVoice::ShowUserVoicePostIdeas() const {
    if (_uvPlatform) {
        _uvPlatform->ShowNewIdeas();
    }
}

} // namespace plinkary
