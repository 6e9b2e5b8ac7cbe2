/*
 * Polls an inbox on the server and emits each entry as a push message. Start loads the token; the
 * routine emits it a frame later and then collects every five seconds, while a return from pause
 * collects at once. Both go through Collect, which lets one request run at a time.
 */
#include "platform/push/InboxPushMessaging.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "foundation/crypto/Tokens.h"
#include "foundation/json/Json.h"
#include "platform/backend/PushInboxClient.h"

namespace plinkary {
namespace {

constexpr char tokenKey[] = "pushDeviceToken";
constexpr Seconds pollInterval = 5s;

// Created once and then read back, so the device keeps its token across launches.
std::string LoadOrCreateToken() {
    CredentialStore& store = CredentialStore::Get();
    if (!store.HasKey(tokenKey)) {
        store.SetString(tokenKey, RandomToken());
    }
    return store.GetString(tokenKey);
}

PushMessage ReadMessage(const Json& entry) {
    const Json& alert = JsonMember(entry, "alertContent");
    PushMessage message{.title = JsonString(alert, "title"), .body = JsonString(alert, "body")};
    if (const Json& data = JsonMember(entry, "customData"); data.is_object()) {
        for (const auto& [key, value] : data.items()) {
            // The data holds only strings, so other values become their JSON text: the number 5
            // becomes "5".
            message.data[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
        }
    }
    return message;
}

} // namespace

void InboxPushMessaging::Start() {
    // A token means that Start has run; a second polling routine must not begin.
    if (!_token.empty()) {
        return;
    }
    _token = LoadOrCreateToken();
    Engine::Get().onPause.Connect(this, [this](bool paused) {
        if (!paused) {
            Collect();
        }
    });
    StartCoroutine(Run());
}

Routine InboxPushMessaging::Run() {
    co_await NextFrame();
    onTokenReceived.Emit(_token);
    while (true) {
        co_await WaitForSeconds(pollInterval);
        Collect();
    }
}

void InboxPushMessaging::Collect() {
    // A skipped collection is not queued: the next poll tries again.
    if (_collecting || !_inbox || !_inbox->CanCollect() || !Device::Get().IsOnline()) {
        return;
    }
    _collecting = true;
    _inbox->Collect(_token, {.onSuccess = {this, &InboxPushMessaging::OnCollected},
                             .onFailure = {this, [this] { _collecting = false; }}});
}

void InboxPushMessaging::OnCollected(const std::string& json) {
    // Cleared here as on failure, or every later Collect would return early.
    _collecting = false;
    const Json reply = TryParseJson(json).value_or(Json());
    for (const Json& entry : JsonMember(JsonMember(reply, "data"), "messages")) {
        onMessageReceived.Emit(ReadMessage(entry));
    }
}

} // namespace plinkary
