#pragma once

#include "foundation/math/Color.h"
#include "matches/manager/UserMatchCollection.h"

namespace plinkary {

class LocalizationSystem;

/// The first three also name the groups that they head.
enum class CellDataType { HeaderYourTurn, HeaderTheirTurn, HeaderFinished, MatchViewItem };

/// One row of the match list: a header with its text, or a match.
struct CellData {
    static CellData NewHeader(CellDataType type, std::string text) { return {type, nullptr, std::move(text)}; }
    static CellData NewMatchItem(MatchPtr match) { return {CellDataType::MatchViewItem, std::move(match), {}}; }

    CellDataType type;
    MatchPtr matchData;
    std::string text;
};

/// Each group that has a match, under its header.
std::vector<CellData> MatchRows(const UserMatchCollection& matches, const LocalizationSystem& localization);

struct GroupColors {
    static GroupColors Of(CellDataType header);

    Color main;
    Color sub;
};

} // namespace plinkary
