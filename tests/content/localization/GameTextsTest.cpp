/*
 * Boots the game and checks its texts: the key codes against the loaded language table, and the
 * language that comes from the device options or from a choice saved before a reboot.
 */
#include "TranslationKeys/All.h"
#include "content/localization/LocalizationSystem.h"
#include "core/localization/LanguageTable.h"
#include "engine/widgets/Translations.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using GameTextsTest = GameTest;

TEST_F(GameTextsTest, EveryCodeIsDistinctAndFindsItsText) {
    Boot();
    const auto& texts = Service<LocalizationSystem>();
    // Equal counts catch a table row that has no key, which the loop over the keys could not
    // notice.
    EXPECT_EQ(TranslationKeys::All::Keys.size(), texts.languageTable->localizationDatas.size());
    for (const auto& [code, key] : TranslationKeys::All::Keys) {
        EXPECT_NE(texts.GetString(code), "") << key;
    }
}

TEST_F(GameTextsTest, TemplatesSpeakTheDevicesLanguageUntilAnotherIsChosen) {
    options.language = "es";
    options.country = "MX";
    Boot();
    EXPECT_EQ(Translations::Get().Translate("TimeTrial.label_score"), "Puntaje");

    // Saved and not just set, because the choice has to survive Reboot and win over the Spanish
    // device options.
    Service<LocalizationSystem>().currentLanguage = SystemLanguage::French;
    Service<LocalizationSystem>().SaveCurrentLanguage();
    Reboot();
    EXPECT_EQ(Translations::Get().Translate("Common.yes"), "Oui");
    EXPECT_EQ(Service<ITextSource>().GetText("Common.no"), "Non");
}

} // namespace
} // namespace plinkary
