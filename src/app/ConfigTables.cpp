/*
 * Builds the list of configuration tables and the list of post-processing functions that together
 * make up the game's database schema. Each row of `Tables` ties a C++ type to the key its data is
 * filed under, and the helper that makes the row tells where the table stands towards the
 * manifest: built in, taken from it, or ignored in it. `GameDatabaseSchema` calls `Tables` once,
 * on first use, joins the result to the post-processors and hands out the same object from then
 * on.
 */
#include "app/ConfigTables.h"

#include "analytics/config/AnalyticConfig.h"
#include "backend/notifications/LocalNotificationConfig.h"
#include "backend/versions/ForceUpdateConfig.h"
#include "content/startup/DownloadContent.h"
#include "core/config/DatabaseSchema.h"
#include "core/config/tables/AssetConfig.h"
#include "core/config/tables/BonusConfig.h"
#include "core/config/tables/GameDatabaseConfig.h"
#include "core/config/tables/GameServiceConfig.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/config/tables/PlayerSkillsConfig.h"
#include "core/config/tables/RemoteConfigInfo.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/RewardOverlay.h"
#include "core/inventory/ItemTables.h"
#include "core/localization/LanguageTable.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "matches/ranks/Ranks.h"
#include "matches/versions/VersionConfig.h"
#include "menus/settings/SettingMenuConfig.h"
#include "monetisation/ads/pacing/AdsRegistryConfig.h"
#include "monetisation/ads/warning/RewardedAdWarningConfig.h"
#include "monetisation/banners/records/BannerDatabase.h"
#include "monetisation/store/catalogue/StoreConfigManifest.h"
#include "progression/challenges/ChallengeEvents.h"
#include "progression/dailybonus/DailyLoginBonusConfig.h"
#include "progression/nec/NECConfig.h"
#include "progression/offers/OneTimeOfferConfig.h"
#include "progression/rating/RateMeData.h"
#include "progression/story/StoryModeConfig.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/updates/UpdatePopupConfig.h"
#include "round/categories/CategoryDB.h"
#include "round/config/GameModeConfig.h"
#include "round/config/InGameConfig.h"
#include "round/config/MatchConfig.h"
#include "round/powerups/PowerUpConfig.h"
#include "round/topics/FollowedCategoryConfig.h"
#include "round/tutorial/FTUEConfig.h"
#include "ui/avatars/AvatarBadges.h"
#include "ui/avatars/AvatarFrames.h"
#include "ui/avatars/AvatarImages.h"

namespace plinkary {
namespace {

// One table a line, in the order of the database: scripts/build_database.py reads the keys from here.
// clang-format off
std::vector<TableDefinition> Tables() {
    // A key is data, not a spelling of the type, so renaming a class must leave its string alone:
    // `BonusConfig` is filed under "bonusConfigV2", `RateMeConfig` under "rateConfig" and
    // `ForceUpdateConfig` under "updateConfig". Case counts too: "AvatarImages" starts with a
    // capital where "ranks" does not. The built-in tables come first. The ignored ones keep their
    // place among the manifest's rows, as "dailyLoginBonusConfig" does between "localPushConfig"
    // and "challengeEvents", because moving them to the end would change the order. Keep the key
    // as a plain literal on its row, so that a reader of the source text can find it.
    return {
        BuiltIn<VirtualGoods>("virtualGoods"),
        BuiltIn<RewardInfos>("rewardInfos"),
        BuiltIn<LanguageTable>("languageTable"),
        BuiltIn<ItemTags>("tags"),
        BuiltIn<ExchangeBundleConfig>("exchangeBundleConfig"),
        BuiltIn<ExchangeTypes>("exchangeTypes"),
        BuiltIn<StartingInventoryConfig>("inventoryConfig"),
        BuiltIn<PurchaseConfig>("purchaseConfig"),
        BuiltIn<StoreSections>("storeSections"),
        BuiltIn<StoreItems>("storeItems"),
        BuiltIn<StoreEvents>("storeEvents"),
        BuiltIn<CategoryDB>("categoryDB"),
        BuiltIn<BotConfig>("botConfig"),
        BuiltIn<BotAIConfig>("botAIConfig"),
        BuiltIn<PowerUpConfig>("powerUpConfig"),
        BuiltIn<GameModeConfig>("gameModeConfig"),
        BuiltIn<InGameConfig>("inGameConfig"),
        BuiltIn<SettingMenuConfig>("settingMenuConfig"),
        BuiltIn<DailyLoginItemsConfig>("dailyLoginItems"),
        BuiltIn<VersionConfig>("versionConfig"),
        BuiltIn<AvatarImages>("AvatarImages"),
        BuiltIn<AvatarFrames>("AvatarFrames"),
        BuiltIn<AvatarBadges>("AvatarBadges"),
        BuiltIn<Ranks>("ranks"),
        BuiltIn<TournamentConfig>("tournamentConfig"),
        BuiltIn<UpdatePopupConfig>("updatePopupConfig"),
        BuiltIn<StoryModeConfig>("storyModeConfig"),
        BuiltIn<MatchConfig>("matchConfig"),
        BuiltIn<AvatarFrameEvolutions>("AvatarFrameEvolutions"),

        FromManifest<DownloadContentConfig>("downloadContentConfig"),
        FromManifest<BonusConfig>("bonusConfigV2"),
        FromManifest<RateMeConfig>("rateConfig"),
        FromManifest<StoreConfigManifest>("storeConfig"),
        FromManifest<GeneralConfig>("generalConfig"),
        FromManifest<GameDatabaseConfig>("gameDatabaseConfig"),
        FromManifest<AssetConfig>("assetConfig"),
        FromManifest<GameServiceConfig>("gameService"),
        FromManifest<AdsRegistryConfig>("adsRegistryConfig"),
        FromManifest<AnalyticConfig>("analyticConfig"),
        FromManifest<MultiplayerConfig>("multiplayerConfig"),
        FromManifest<BannerDatabase>("bannerDatabase"),
        FromManifest<CalendarConfig>("calendarConfig"),
        FromManifest<LocalNotificationConfig>("localPushConfig"),
        IgnoredInManifest<DailyLoginBonusConfig>("dailyLoginBonusConfig"),
        FromManifest<ChallengeEvents>("challengeEvents"),
        FromManifest<OneTimeOfferConfig>("oneTimeOfferConfig"),
        FromManifest<RemoteConfigInfo>("remoteConfigInfo"),
        FromManifest<FollowedCategoryConfig>("followedCategoryConfig"),
        FromManifest<RewardedAdWarningConfig>("rewardedAdWarningConfig"),
        FromManifest<NECConfig>("necConfig"),
        FromManifest<ForceUpdateConfig>("updateConfig"),
        FromManifest<FTUEConfig>("ftueConfig"),
        FromManifest<RewardsConfig>("rewardsConfig"),
        FromManifest<RewardBundlesConfig>("rewardBundlesConfig"),
        IgnoredInManifest<BaseDataTable>("addressableUploadS3Config"),
        IgnoredInManifest<PlayerSkillsConfig>("playerSkillsConfig"),
    };
}
// clang-format on

} // namespace

// The schema is built at the first call, and C++ makes callers that arrive together wait for that
// one construction. Should building it throw, nothing is kept and the next call tries again. The
// reference stays good until the program's static objects are destroyed, so callers may hold on to
// it without copying the tables.
const DatabaseSchema& GameDatabaseSchema() {
    // Designated initialisers have to follow the order in which `DatabaseSchema` declares its
    // members, so `.tables` stays ahead of `.postProcessors`. The post-processors are passed as
    // functions and do not run here. A new one has to be added to this list as well as written,
    // since the schema is where they are named.
    static const DatabaseSchema schema{
        .tables = Tables(),
        .postProcessors = {ProcessStoreConfigManifest, ProcessRewardsConfig, ProcessRewardBundlesConfig}};
    return schema;
}

} // namespace plinkary
