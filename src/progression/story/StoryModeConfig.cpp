/*
 * Answers lookups over the story tables: levels by id, milestones by trigger level, and whether
 * the player's languages allow the story. Only level lookups are cached; milestones are searched
 * anew on each call and returned as pointers into MileStones, valid only while that vector is not
 * changed.
 */
#include "progression/story/StoryModeConfig.h"

#include "content/localization/LocalizationSystem.h"
#include "engine/device/Device.h"

#include <algorithm>

namespace plinkary {

std::shared_ptr<const StoryModeInfo> StoryModeConfig::GetStoryModeInfo(const std::string& id) {
    if (const auto known = _infosCache.find(id); known != _infosCache.end()) {
        return known->second;
    }
    const auto found = std::ranges::find(Infos, id, &StoryModeInfo::Id);
    auto info = found == Infos.end() ? nullptr : std::make_shared<const StoryModeInfo>(*found);
    // The cached level is a copy, so later changes to Infos do not reach an id that was already
    // asked for.
    _infosCache.emplace(id, info);
    return info;
}

const StoryModeMileStone* StoryModeConfig::GetMileStone(int level) const {
    const auto found = std::ranges::find(MileStones, level, &StoryModeMileStone::TriggerLevel);
    return found == MileStones.end() ? nullptr : &*found;
}

const StoryModeMileStone* StoryModeConfig::GetNextMilestoneKeyValuePair(int currentStoryLevel) const {
    std::vector<int> triggers;
    for (const StoryModeMileStone& milestone : MileStones) {
        triggers.push_back(milestone.TriggerLevel);
    }
    std::ranges::sort(triggers);
    // Strictly above the count: with triggers 5, 10 and 20, a count of 5 gives 10 and a count of
    // 20 gives null.
    const auto next = std::ranges::upper_bound(triggers, currentStoryLevel);
    return next == triggers.end() ? nullptr : GetMileStone(*next);
}

bool StoryModeConfig::IsUserLanguageSystemAvailable(const LocalizationSystem& localization) const {
    const auto listed = [this](SystemLanguage language) {
        return std::ranges::find(unavailableCultures, LanguageName(language)) != unavailableCultures.end();
    };
    return !listed(Device::Get().systemLanguage) && !listed(localization.currentLanguage);
}

} // namespace plinkary
