#pragma once

#include "core/config/PVGameDatabase.h"
#include "core/inventory/IInventory.h"
#include "core/state/MemCached.h"
#include "support/game/MatchTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

/// Ada on the menu, with her first-round reward behind her.
class MatchScreenTest : public MatchTest {
protected:
    static constexpr int unplayed = -1;

    void SetUp() override;

    /// A stored match against an AI bot, with a round for each pair of Ada's score and the bot's.
    MatchPtr MatchWithScores(const std::vector<std::pair<int, int>>& scores);
    static AnswerViewModel Said(std::string text, int score,
                                AnswerViewModel::State state = AnswerViewModel::State::correct);

    UIManager& Ui() { return Service<UIManager>(); }
    IInventory& Items() { return Service<IInventory>(); }
    int Coins() { return Items().GetItemQuantity(ItemId::Coins); }
};

} // namespace plinkary
