/*
 * Decides which received events start or stop an entry, and gathers the clip settings of the whole
 * configuration.
 */
#include "content/audio/AudioConfiguration.h"

#include "core/events/GameEvent.h"

namespace plinkary {
namespace {

bool Lists(const std::vector<std::string>& eventNames, int eventId) {
    // Each name is turned into its event id for the comparison; an empty list matches no event.
    return std::ranges::find(eventNames, eventId, GameEvent::IdOf) != eventNames.end();
}

} // namespace

bool IAudioPlayable::FilterEventToStart(int receivedEventId) const {
    return Lists(eventIdsToStart, receivedEventId);
}

bool IAudioPlayable::FilterEventToStop(int receivedEventId) const {
    return Lists(eventIdsToStop, receivedEventId);
}

// Music entries come first, then sounds, then the two default handlers. Handlers that are not set
// are skipped, and a clip listed twice appears twice.
AudioClipInfos AudioConfiguration::AllClipInfos() const {
    AudioClipInfos all;
    const auto addHandler = [&](const std::shared_ptr<AudioPlayHandler>& handler) {
        if (handler) {
            std::ranges::copy(handler->OwnClipInfos(), std::back_inserter(all));
        }
    };
    const auto addEntry = [&](const IAudioPlayable& playable) {
        std::ranges::copy(playable.audioClipInfos, std::back_inserter(all));
        addHandler(playable.customAudioPlayHandler);
    };
    std::ranges::for_each(musicPlayables, addEntry);
    std::ranges::for_each(soundPlayables, addEntry);
    addHandler(defaultMusicPlayHander);
    addHandler(defaultSoundPlayHandler);
    return all;
}

} // namespace plinkary
