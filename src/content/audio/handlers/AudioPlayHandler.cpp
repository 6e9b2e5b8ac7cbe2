/*
 * Binds type names to the handler classes, so that a serialized `AudioPlayHandler` can become the
 * right subclass.
 */
#include "content/audio/handlers/AudioPlayHandler.h"

#include "content/audio/handlers/MusicHandlers.h"
#include "content/audio/handlers/SoundHandlers.h"
#include "foundation/json/Serializer.h"

namespace plinkary {

// Has to run before a configuration naming these types is read. The strings are keys that must
// match the data letter for letter, while the C++ classes may be renamed freely. A new handler
// needs its own line here.
void AudioPlayHandler::RegisterSubtypes() {
    RegisterSubtype<MusicBackgroundPlayHandler>("Kelvane2.Audio.MusicBackgroundPlayHandler");
    RegisterSubtype<InGameMusicBackgroundPlayHandler>("Kelvane2.Audio.InGameMusicBackgroundPlayHandler");
    RegisterSubtype<MusicBackgroundRandomPlayHandler>("Kelvane2.Audio.MusicBackgroundRandomPlayHandler");
    RegisterSubtype<SoundEffectPlayHandler>("Kelvane2.Audio.SoundEffectPlayHandler");
    RegisterSubtype<SoundEffectRandomPlayHandler>("Kelvane2.Audio.SoundEffectRandomPlayHandler");
    RegisterSubtype<SoundEffectCustomDataHandler>("Kelvane2.Audio.SoundEffectCustomDataHandler");
    RegisterSubtype<SoundEffectGaneResultHandler>("Kelvane2.Audio.SoundEffectGaneResultHandler");
    RegisterSubtype<UiTransitionSoundEffectPlayHandler>("Kelvane2.Audio.UiTransitionSoundEffectPlayHandler");
}

} // namespace plinkary
