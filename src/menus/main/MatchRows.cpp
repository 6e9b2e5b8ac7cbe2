/*
 * Flattens the three groups of matches into one list of rows, each group under its own header, and
 * gives each group its colors. MatchListView draws the rows, and MatchViewItem takes the same
 * colors for a single match.
 */
#include "menus/main/MatchRows.h"

#include "TranslationKeys/Menu.h"
#include "content/localization/LocalizationSystem.h"

namespace plinkary {

std::vector<CellData> MatchRows(const UserMatchCollection& matches, const LocalizationSystem& localization) {
    std::vector<CellData> rows;
    const auto addGroup = [&](CellDataType header, int caption, const std::vector<MatchPtr>& group) {
        // An empty group leaves no header behind: two matches on the player's turn, none on the
        // opponent's and one finished give five rows.
        if (!group.empty()) {
            rows.push_back(CellData::NewHeader(header, localization.GetString(caption)));
            std::ranges::transform(group, std::back_inserter(rows), CellData::NewMatchItem);
        }
    };
    // The order of these calls is the order on screen.
    addGroup(CellDataType::HeaderYourTurn, TranslationKeys::Menu::header_your_turn, matches.UserTurnMatchs);
    addGroup(CellDataType::HeaderTheirTurn, TranslationKeys::Menu::header_opponent_turn, matches.OpponentTurnMatch);
    addGroup(CellDataType::HeaderFinished, TranslationKeys::Menu::header_finished_games, matches.FinishedMatch);
    return rows;
}

GroupColors GroupColors::Of(CellDataType header) {
    switch (header) {
    case CellDataType::HeaderYourTurn:
        return {Color::FromRgb(0x00B1F0), Color::White()};
    case CellDataType::HeaderTheirTurn:
        return {Color::FromRgb(0xF58B6E), Color::FromRgb(0xFFEBE5)};
    // Covers finished games, and any value that is not one of the two turn headers.
    default:
        return {Color::FromRgb(0x76C391), Color::FromRgb(0xEFF0F1)};
    }
}

} // namespace plinkary
