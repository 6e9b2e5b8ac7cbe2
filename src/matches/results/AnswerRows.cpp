/*
 * Turns a round into rows that set the two players' answers side by side. Each side goes through
 * the same steps: list the answers, add the quick-draw and arcade bonuses to their points, append
 * a combo line, and write the list into that side's column. The precision entries wait until both
 * sides are done, so that they share the last row.
 */
#include "matches/results/AnswerRows.h"

#include "TranslationKeys/MatchScreens.h"
#include "TranslationKeys/result.h"
#include "content/localization/LocalizationSystem.h"
#include "foundation/math/Saturating.h"
#include "round/config/InGameConfig.h"
#include "round/match/RoundData.h"

namespace plinkary {

namespace {

// Until the combo line is appended, an entry has the same index as its answer. The bonuses find
// their entry by that index, so nothing may be inserted or left out before them.
std::vector<AnswerPairViewData> BuildAnswerViewForPlayer(const RoundPlayerData& turn, const InGameConfig& colors,
                                                         const LocalizationSystem& loc) {
    std::vector<AnswerPairViewData> entries;
    for (const AnswerViewModel& answer : turn.answers) {
        entries.push_back({answer.answer, answer.getScore(), colors.GetColor(answer)});
    }
    // A bonus paid on an answer stands in that answer's points, so the rows add up to the round's score.
    const auto addToAnswers = [&entries](const BaseBonusScores& bonuses, bool AnswerPairViewData::* mark) {
        for (const BonusScoreData& bonus : bonuses.answerBonusScores) {
            // A bonus that points at no listed answer is skipped: with three answers, only 0 to 2
            // count.
            if (bonus.answerIndex >= 0 && bonus.answerIndex < std::ssize(entries)) {
                AnswerPairViewData& entry = entries[static_cast<std::size_t>(bonus.answerIndex)];
                // An answer of 5 points with a bonus of 2 shows 7. One that gets both kinds of
                // bonus carries both marks, and the sum stops at the limit instead of overflowing.
                entry.score = SaturatingAdd(entry.score, bonus.score);
                entry.*mark = true;
            }
        }
    };
    if (const auto quickDraw = FindExactType<QuickDrawBonusScores>(turn.bonusScores)) {
        addToAnswers(*quickDraw, &AnswerPairViewData::isBonus);
    }
    if (const auto arcade = FindExactType<ArcadeComboBonusScores>(turn.bonusScores)) {
        addToAnswers(*arcade, &AnswerPairViewData::consecutive);
    }
    // The combo belongs to no single answer, so it gets a line of its own, and none when it is
    // worth nothing.
    if (const auto combo = FindExactType<ComboScoreBonus>(turn.bonusScores); combo && combo->GetTotalScore() > 0) {
        entries.push_back({loc.GetString(TranslationKeys::MatchScreens::combo_bonus), combo->GetTotalScore(),
                           colors.comboBonusResultScoreColor});
    }
    return entries;
}

std::optional<AnswerPairViewData> PrecisionEntry(const RoundPlayerData& turn, const InGameConfig& colors,
                                                 const LocalizationSystem& loc) {
    const auto precision = FindExactType<PrecisionBonusScore>(turn.bonusScores);
    if (!precision || precision->answerBonusScores.empty()) {
        return std::nullopt;
    }
    // The ratio goes into the text, while the points come from the first bonus entry alone.
    return AnswerPairViewData{loc.GetString(TranslationKeys::result::precision_bonus, precision->ratio),
                              precision->answerBonusScores.front().score, colors.precisionBonusScoreResultColor};
}

} // namespace

std::vector<AnswerRow> BuildAnswerRows(const RoundData& round, const InGameConfig& colors,
                                       const LocalizationSystem& loc) {
    if (!round.DidUserPlayedThisRound()) {
        return {};
    }
    std::vector<AnswerRow> rows;
    AnswerRow precision;
    // The member pointer picks the column, so one piece of code serves both players.
    const auto addSide = [&](const RoundPlayerData& turn, std::optional<AnswerPairViewData> AnswerRow::* side) {
        const auto entries = BuildAnswerViewForPlayer(turn, colors, loc);
        // Only ever grows: five local entries and three of the opponent's make five rows, the last
        // two with an empty right side.
        rows.resize(std::max(rows.size(), entries.size()));
        for (std::size_t index = 0; index < entries.size(); ++index) {
            rows[index].*side = entries[index];
        }
        precision.*side = PrecisionEntry(turn, colors, loc);
    };

    addSide(*round.FindPlayer(), &AnswerRow::local);
    // An opponent who has not played yet leaves the whole column empty, precision included.
    if (const auto opponent = round.FindOpponent(); opponent && opponent->played) {
        addSide(*opponent, &AnswerRow::opponent);
    }
    if (precision.local || precision.opponent) {
        rows.push_back(precision);
    }
    return rows;
}

} // namespace plinkary
