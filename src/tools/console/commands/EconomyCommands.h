/*
 * Declares the console commands for items, store and offers, login and bonus progress, tournament,
 * story level and banner ads. Constructors give the menu path and register the editable fields;
 * Execute does the work when the command is run. Two small bases hold what several commands have
 * in common: ItemIdCommand supplies the list of item ids to choose from, and WinBonusCommand
 * supplies the lookup and saving around a change to today's win bonus.
 */
#pragma once

#include "tools/console/DebugCommand.h"

namespace plinkary {

class AdvertisementManager;
struct BonusCoins;
struct BonusWinData;
class GameData;
class IBannerSystem;
class IInventory;
class PVGameDatabase;

/// A waiting period as the reward buttons read it: "00:00:05", or "1.01:00:00" from a day on.
std::string DurationText(int seconds);

/// The catalogue's ids, all or those with a tag.
class ItemIdCommand : public DebugCommand {
public:
    std::vector<std::string> GetIds() const;

protected:
    // Protected, so this class serves only as a base. The tag is fixed for the command's lifetime
    // and decides what GetIds lists; an empty one lists the whole catalogue.
    ItemIdCommand(std::string path, std::string tag) : DebugCommand(std::move(path)), _tag(std::move(tag)) {}

    Inject<IInventory> inventory{this};
    Inject<PVGameDatabase> database{this};

private:
    std::string _tag;
};

class AddItemCommand final : public ItemIdCommand {
public:
    // The empty braces make an empty tag, so any item can be picked here, while the Avatar
    // commands narrow the choice to "frame", "avatar" or "badge".
    AddItemCommand() : ItemIdCommand("Data/Add Item", {}) {
        Variable("id", id, &ItemIdCommand::GetIds);
        Variable("quantity", quantity);
    }
    void Execute() override;
    std::string id;
    int quantity = 1;
};

class UnlockFrameCommand final : public ItemIdCommand {
public:
    UnlockFrameCommand() : ItemIdCommand("Avatar/Frame", "frame") {
        Variable("id", id, &ItemIdCommand::GetIds);
        Variable("quantity", quantity);
    }
    void Execute() override;
    std::string id;
    int quantity = 1;
};

class UnlockImageCommand final : public ItemIdCommand {
public:
    // Registers no quantity, unlike the frame command: Execute adds exactly one.
    UnlockImageCommand() : ItemIdCommand("Avatar/Image", "avatar") { Variable("id", id, &ItemIdCommand::GetIds); }
    void Execute() override;
    std::string id;
};

class UnlockBadgeCommand final : public ItemIdCommand {
public:
    UnlockBadgeCommand() : ItemIdCommand("Avatar/Badge", "badge") { Variable("id", id, &ItemIdCommand::GetIds); }
    void Execute() override;
    std::string id;
};

class ShowUsedItemCommand final : public DebugCommand {
public:
    ShowUsedItemCommand() : DebugCommand("Data/Show Item Used") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
};

class StoreItemsCommand final : public DebugCommand {
public:
    // Running it sets daysPlayed to 0 on the dynamic sales; it takes no input.
    StoreItemsCommand() : DebugCommand("Store/Show Store Sale") {}
    void Execute() override;

private:
    Inject<PVGameDatabase> database{this};
};

class OneTimeOfferCommand final : public DebugCommand {
public:
    OneTimeOfferCommand() : DebugCommand("One Time Offer/Info") {}
    void Execute() override;

private:
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<GameData> _gameData{this};
};

class OneTimeOfferResetCommand final : public DebugCommand {
public:
    // Clears the player's side of the offer, meaning show count, claims and last shown time. The
    // configured offers themselves are not changed.
    OneTimeOfferResetCommand() : DebugCommand("One Time Offer/Reset") {}
    void Execute() override;

private:
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<GameData> _gameData{this};
};

class IncrementDailyLoginDayCommand final : public DebugCommand {
public:
    IncrementDailyLoginDayCommand() : DebugCommand("DailyLogin/Increment Continuous Login Day") {
        Variable("incrementDay", incrementDay);
    }
    void Execute() override;
    // Total days to move on by. Execute passes on one less, next to setting the last check back by
    // about a day.
    int incrementDay = 1;

private:
    Inject<GameData> _gameData{this};
};

class ResetDailyLoginDayCommand final : public DebugCommand {
public:
    // Sets only the time of the last check to 0; the count of continuous days is not written by
    // this command.
    ResetDailyLoginDayCommand() : DebugCommand("DailyLogin/Reset Continuous Login Day") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
};

class ResetUpdatePopup final : public DebugCommand {
public:
    ResetUpdatePopup() : DebugCommand("UpdatePopup/Reset") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
};

class TournamentPowerUpCommand final : public DebugCommand {
public:
    TournamentPowerUpCommand() : DebugCommand("Tournament/Enable-Disable PowerUp") {
        Variable("ShouldEnablePowerUp", ShouldEnablePowerUp);
    }
    void Execute() override;
    // Starts as false, so running the command without touching the variable turns the power-up
    // off.
    bool ShouldEnablePowerUp = false;

private:
    Inject<IInventory> inventory{this};
    Inject<PVGameDatabase> database{this};
};

class ResetTourPopupCommand final : public DebugCommand {
public:
    ResetTourPopupCommand() : DebugCommand("TourPopup/Reset TourPopup", "Make TourPopup appear again") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
};

class ChooseStoryModeLevelCommand final : public DebugCommand {
public:
    ChooseStoryModeLevelCommand() : DebugCommand("StoryMode/Choose Level") {
        // Variable returns the registered entry, which lets the header text be attached in the
        // same statement.
        Variable("desiredLevel", desiredLevel).header = "Apply and restart game to take effect";
    }
    void Execute() override;
    // Counted from 1; the value stored in the player's record is one lower.
    int desiredLevel = 0;

private:
    Inject<GameData> _gameData{this};
};

/// Changes the player's progress on today's win bonus, when one is configured.
class WinBonusCommand : public DebugCommand {
public:
    using DebugCommand::DebugCommand;
    // Final, so a subclass cannot get round the lookup, the check for a missing entry or the save;
    // it supplies only Change.
    void Execute() final;

protected:
    // Called with today's entry already found and before the record is saved. An override changes
    // the two arguments and leaves saving to Execute; it is not called on a day without an entry.
    virtual void Change(BonusWinData& record, BonusCoins& entry) = 0;

private:
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
};

class SetBonusWinCommand final : public WinBonusCommand {
public:
    // The range of 0 to 5 is fixed here, whereas the real limit depends on the day's entry, so
    // Change clamps the number again.
    SetBonusWinCommand() : WinBonusCommand("Data/Set Win Bonus") { Variable("number", number).range = {{0, 5}}; }
    int number = 0;

private:
    void Change(BonusWinData& record, BonusCoins& entry) override;
};

class SetBonusTimeCommand final : public WinBonusCommand {
public:
    SetBonusTimeCommand() : WinBonusCommand("Data/Set Bonus Time") { Variable("_timeInSecond", _timeInSecond); }
    // Length of the new wait in seconds, counted from the moment the command runs. DurationText
    // turns the default of 5 into "00:00:05"; a negative value becomes no wait at all.
    int _timeInSecond = 5;

private:
    void Change(BonusWinData& record, BonusCoins& entry) override;
};

class SetFreeTimeCommand final : public DebugCommand {
public:
    SetFreeTimeCommand() : DebugCommand("Data/Set Free Coins Time") { Variable("_timeInSecond", _timeInSecond); }
    void Execute() override;
    int _timeInSecond = 5;

private:
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
};

class ShowBannerAdsCommand final : public DebugCommand {
public:
    ShowBannerAdsCommand() : DebugCommand("Ads/Enable Banner") {}
    void Execute() override;

private:
    Inject<AdvertisementManager> _ads{this};
    Inject<IInventory> _inventory{this};
};

class HideBannerAdsCommand final : public DebugCommand {
public:
    HideBannerAdsCommand() : DebugCommand("Ads/Disable Banner") {}
    void Execute() override;

private:
    Inject<AdvertisementManager> _ads{this};
    Inject<IBannerSystem> _bannerSystem{this};
    Inject<IInventory> _inventory{this};
};

class ShowAdDebuggerCommand final : public DebugCommand {
public:
    ShowAdDebuggerCommand() : DebugCommand("Ads/Show MAX Debugger") {}
    void Execute() override;
};

} // namespace plinkary
