/*
 * Looks up keys through one translator for the process, and returns the key itself once that
 * translator's owner is gone.
 */
#include "engine/widgets/Translations.h"

#include "engine/Engine.h"

namespace plinkary {

Translations& Translations::Get() {
    return ProcessWide<Translations>();
}

void Translations::SetTranslator(Lifetime owner, Translator translator) {
    _translatorOwner = std::move(owner);
    _translator = std::move(translator);
    // Comes last, so listeners already get the new texts.
    onChanged.Emit();
}

std::string Translations::Translate(const std::string& key) const {
    return _translatorOwner.IsAlive() ? _translator(key) : key;
}

} // namespace plinkary
