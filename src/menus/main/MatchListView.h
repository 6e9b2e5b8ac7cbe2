#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/RecyclingList.h"
#include "menus/main/MatchRows.h"

namespace plinkary {

/// Draws the rows of the match list, and fades them in and out one after another.
class MatchListView final : public Component {
public:
    /// Rows stay transparent until they have been animated in.
    void SetRows(std::vector<CellData> listData);
    /// Asked for the state that the rows are in already, it flips that state and animates nothing.
    void PlayAnimationGameItems(bool build);

    static std::vector<std::string> RowTemplates() { return {matchRow, headerRow}; }

private:
    static constexpr char matchRow[] = "MatchViewItem";
    static constexpr char headerRow[] = "MatchHeaderView";

    void DisplayRow(Node& cell, int index);
    void FadeMatch(Node& cell, bool build, int counter);

    Child<RecyclingList> _scrollView{this, "."};

    std::vector<CellData> _listData;
    bool _constructed = false;
};

} // namespace plinkary
