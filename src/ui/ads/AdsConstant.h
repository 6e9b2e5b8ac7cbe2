#pragma once

/// The ad placements that code asks for. What each one does is set in "adsRegistryConfig".
namespace plinkary::AdsConstant {

inline constexpr char PLACEMENT_MAIN_MENU[] = "main_menu";
inline constexpr char PLACEMENT_PROFILE[] = "profile";
inline constexpr char PLACEMENT_SETTINGS[] = "settings";
inline constexpr char PLACEMENT_POST_ROUND[] = "post_round";
inline constexpr char PLACEMENT_POST_MATCH[] = "post_match";
inline constexpr char PLACEMENT_FREE_COIN[] = "free_coin_rewarded";
inline constexpr char PLACEMENT_MAIN_HUB_BANNER[] = "main_hub_banner";
inline constexpr char PLACEMENT_DOUBLE_REWARD[] = "double_daily_reward";

// These name only the warning: the ad itself is asked for without a placement.
inline constexpr char PLACEMENT_REVIVE[] = "revive";
inline constexpr char PLACEMENT_POWERUP[] = "powerup";
inline constexpr char PLACEMENT_NEC[] = "nec";

} // namespace plinkary::AdsConstant
