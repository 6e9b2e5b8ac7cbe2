#include "round/categories/Topic.h"

#include "engine/widgets/Translations.h"

namespace plinkary {

namespace {

// A topic's texts are also in the game's text table, which follows a language picked in the settings; the record's
// own slots follow only the device's language.
std::string InChosenLanguage(const std::shared_ptr<TextLocalizationData>& text) {
    if (!text) {
        return "";
    }
    if (!text->id.empty()) {
        if (std::string translated = Translations::Get().Translate(text->id);
            !translated.empty() && translated != text->id) {
            return translated;
        }
    }
    return text->Get();
}

} // namespace

std::string Topic::Name() const {
    return InChosenLanguage(name);
}

std::string Topic::Description() const {
    return InChosenLanguage(description);
}

} // namespace plinkary
