/*
 * Feeds the match list's rows to a recycling list and fades them. SetRows keeps the data, and
 * DisplayRow fills a cell from it whenever the list asks. One flag, set by PlayAnimationGameItems,
 * tells both whether rows are to be visible.
 */
#include "menus/main/MatchListView.h"

#include "engine/motion/Tween.h"
#include "menus/main/MatchViewItem.h"
#include "ui/widgets/MatchHeaderView.h"

namespace plinkary {

void MatchListView::SetRows(std::vector<CellData> listData) {
    // Stored before the list gets its rows, since DisplayRow looks cells up here by index.
    _listData = std::move(listData);
    std::vector<RecyclingList::Row> rows;
    for (const CellData& row : _listData) {
        rows.push_back({row.type == CellDataType::MatchViewItem ? matchRow : headerRow});
    }
    _scrollView->SetRows(std::move(rows), {this, &MatchListView::DisplayRow});
}

void MatchListView::DisplayRow(Node& cell, int index) {
    const CellData& row = _listData[index];
    if (row.type == CellDataType::MatchViewItem) {
        cell.GetOrAddComponent<MatchViewItem>().Init(row.matchData);
    } else {
        MatchHeaderView& header = cell.GetOrAddComponent<MatchHeaderView>();
        header.SetContent(row.text);
        header.SetBackgroundColor(GroupColors::Of(row.type).sub);
        header.SetHeaderColor(GroupColors::Of(row.type).main);
        // A header that comes in after the entrance gets its line at full scale at once, without
        // the animation.
        if (_constructed) {
            header.line->SetScale(1);
        }
    }
    // Set on each display, because a recycled cell still has the alpha of its former row.
    cell.SetAlpha(_constructed ? 1 : 0);
}

void MatchListView::PlayAnimationGameItems(bool build) {
    if (build == _constructed) {
        _constructed = !_constructed;
        return;
    }
    _constructed = build;

    std::vector<Node*> cells = _scrollView->ActiveCells();
    if (!build) {
        // Backwards, a group's matches come before their header, so the counter holds their number
        // when the header is reached: after three matches, it passes 3 to the header's closing
        // animation.
        std::ranges::reverse(cells);
    }
    int counter = 0;
    for (Node* const cell : cells) {
        // Earlier tweens end first, or two would drive the same alpha.
        Tween::KillAll(*cell, true);
        if (MatchHeaderView* const header = cell->GetComponent<MatchHeaderView>()) {
            Tween::KillAll(header->line, true);
            build ? header->AnimContruct() : header->AnimDecontruct(counter);
            counter = 0;
        } else {
            FadeMatch(*cell, build, counter++);
        }
    }
}

void MatchListView::FadeMatch(Node& cell, bool build, int counter) {
    cell.SetAlpha(build ? 0 : 1);
    if (build) {
        // The first three matches under a header start after 0.2, 0.3 and 0.4 s. The counter
        // restarts at each header, so groups fade in side by side. Fading out has no lead: 0, 0.1
        // and 0.2 s.
        Tween::Fade(this, cell, 1, 0.15s).SetDelay(counter * 0.1s + 0.2s);
    } else {
        Tween::Fade(this, cell, 0, 0.1s).SetDelay(counter * 0.1s);
    }
}

} // namespace plinkary
