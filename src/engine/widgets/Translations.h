#pragma once

#include "foundation/Signal.h"

#include <string>

namespace plinkary {

/// Where the templates' `key` properties get their texts. Until a translator is installed, a key shows as itself.
class Translations : public Owner {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    static Translations& Get();

    /// The translator is used for as long as `owner` exists.
    void SetTranslator(Lifetime owner, Translator translator);
    std::string Translate(const std::string& key) const;

    /// Emit it after a change of language, and every keyed text is looked up again.
    Signal<> onChanged;

private:
    Lifetime _translatorOwner;
    Translator _translator;
};

} // namespace plinkary
