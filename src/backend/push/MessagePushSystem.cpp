/*
 * Receives push tokens and messages from the device and passes each on in a coroutine that waits
 * until a live listener is registered. The one instance outlives reboots, while its listeners
 * belong to a single run of the game, so a reboot clears them. Coming back from a long enough
 * pause triggers such a reboot.
 */
#include "backend/push/MessagePushSystem.h"

#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/AccountRecords.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "engine/Engine.h"
#include "foundation/json/Serializer.h"
#include "foundation/time/DeviceClock.h"
#include "platform/device/DeviceServices.h"

namespace plinkary {

MessagePushSystem* MessagePushSystem::Instance() {
    return ProcessWide<Handle<MessagePushSystem>>().Get();
}

void MessagePushSystem::CreateInstance() {
    if (!Instance()) {
        Node& node = Node::Create("MessagePushSystem");
        node.DontDestroyOnLoad();
        ProcessWide<Handle<MessagePushSystem>>() = &node.AddComponent<MessagePushSystem>();
    }
}

void MessagePushSystem::Start() {
    IPushMessaging& messaging = *DeviceServices::Get().pushMessaging;
    // Both signals are connected before messaging starts, so that nothing reported during the
    // start is missed.
    messaging.onMessageReceived.Connect(this, &MessagePushSystem::OnMessageReceived);
    messaging.onTokenReceived.Connect(this, &MessagePushSystem::OnTokenReceived);
    messaging.Start();
}

void MessagePushSystem::RemovePushListener(const IPushListener* listener) {
    if (const auto first = std::ranges::find(_pushListeners, listener, &Registration::listener);
        first != _pushListeners.end()) {
        _pushListeners.erase(first);
    }
}

void MessagePushSystem::OnTokenReceived(const std::string& token) {
    // The token is captured by value, as delivery happens at least a frame later.
    StartCoroutine(Deliver({this, [token](IPushListener& listener) { listener.OnTokenReceived(token); }}));
}

void MessagePushSystem::OnMessageReceived(const PushMessage& message) {
    Log::Error("OnMessageReceived:\n{}", Serialize(message));
    if (_gameEvent) {
        _gameEvent->Track(GameEvent::UI::Notification_Open);
    }
    StartCoroutine(Deliver({this, [message](IPushListener& listener) { listener.OnMessageReceived(message); }}));
}

Routine MessagePushSystem::Deliver(Callback<IPushListener&> tell) {
    // Whoever listens when the wait ends is told; listeners added later do not get this event.
    do {
        co_await NextFrame();
    } while (!HasListeners());

    // Works on a copy, since a listener may add or remove others while it is told. Lifetimes are
    // checked again because one listener may destroy the next.
    for (const auto& [listener, lifetime] : std::vector(_pushListeners)) {
        if (lifetime.IsAlive()) {
            tell(*listener);
        }
    }
}

bool MessagePushSystem::HasListeners() {
    std::erase_if(_pushListeners, [](const Registration& entry) { return !entry.lifetime.IsAlive(); });
    return !_pushListeners.empty();
}

void MessagePushSystem::OnApplicationPause(bool paused) {
    if (paused) {
        _minimalApp = DeviceClock::Now();
    } else if (_database &&
               DeviceClock::Now() - _minimalApp > _database->Get<GeneralConfig>()->GetSessionExpireTime()) {
        // A pause of exactly the limit does not restart the game; it must be longer.
        Reboot();
    }
}

void MessagePushSystem::Reboot() {
    if (Bootstrap::IsBooting()) {
        Log::Error("Do not REBOOT, already in booting progress.");
        return;
    }
    _gameData->GetProfileData<UserBrainCloud>()->pushToken.clear();
    // Events that arrive during the restart now wait for the listeners of the new run.
    _pushListeners.clear();
    Bootstrap::SoftRestart();
}

void InitializeMessagePushSystemJob::Execute() {
    // On a later run the instance is there already and is only bound and injected again.
    MessagePushSystem::CreateInstance();
    MessagePushSystem& system = Container::Global().Bind<MessagePushSystem>(MessagePushSystem::Instance());
    Container::Global().Inject(system);
}

} // namespace plinkary
