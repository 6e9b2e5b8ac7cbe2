#pragma once

#include "foundation/collections/ExactType.h"
#include "foundation/json/Record.h"

#include <memory>

namespace plinkary {

/// One bonus.
struct BonusScoreData {
    PV_RECORD(BonusScoreData, (), answerIndex, score)

    static constexpr int wholeRound = -1;

    /// The answer's place in the round, or `wholeRound`. It may come from the other player: check it before indexing.
    int answerIndex = 0;
    int score = 0;
};

/// The bonuses of one kind in one round.
class BaseBonusScores {
public:
    PV_RECORD(BaseBonusScores, (), answerBonusScores)

    /// The only kinds that a saved or received match can name.
    static void RegisterSubtypes();

    virtual ~BaseBonusScores() = default;

    int GetTotalScore() const;
    /// A copy of the record's own kind that shares nothing with it, made without the serialiser: the round's backup
    /// takes one at every answer.
    virtual std::shared_ptr<BaseBonusScores> Clone() const { return std::make_shared<BaseBonusScores>(*this); }

    std::vector<BonusScoreData> answerBonusScores;
};

class QuickDrawBonusScores final : public BaseBonusScores {
    PV_RECORD(QuickDrawBonusScores, (BaseBonusScores))

public:
    std::shared_ptr<BaseBonusScores> Clone() const override { return std::make_shared<QuickDrawBonusScores>(*this); }
};

class PrecisionBonusScore final : public BaseBonusScores {
public:
    PV_RECORD(PrecisionBonusScore, (BaseBonusScores), ratio)

    std::shared_ptr<BaseBonusScores> Clone() const override { return std::make_shared<PrecisionBonusScore>(*this); }

    /// The share of the category's answers that were found, in per cent.
    int ratio = 0;
};

class ComboScoreBonus final : public BaseBonusScores {
public:
    PV_RECORD(ComboScoreBonus, (BaseBonusScores), state, ComboCount)

    enum class State { None, Combo, ComboBreak };

    int ComboCount() const { return static_cast<int>(answerBonusScores.size()); }
    std::shared_ptr<BaseBonusScores> Clone() const override { return std::make_shared<ComboScoreBonus>(*this); }

    State state = State::None;
};
PV_ENUM(ComboScoreBonus::State, None, Combo, ComboBreak)

class ArcadeComboBonusScores final : public BaseBonusScores {
    PV_RECORD(ArcadeComboBonusScores, (BaseBonusScores))

public:
    std::shared_ptr<BaseBonusScores> Clone() const override { return std::make_shared<ArcadeComboBonusScores>(*this); }
};

/// A round's bonuses: at most one record of each kind. `FindExactType` looks one up.
using BonusScoresList = std::vector<std::shared_ptr<BaseBonusScores>>;

/// Copies of each record, of their own kinds.
BonusScoresList CloneAll(const BonusScoresList& list);

/// The record of that kind, appended first when the list has none.
template <std::derived_from<BaseBonusScores> T>
std::shared_ptr<T> FindOrAddBonus(BonusScoresList& list) {
    auto record = FindExactType<T>(list);
    if (!record) {
        record = std::make_shared<T>();
        list.push_back(record);
    }
    return record;
}

} // namespace plinkary
