#pragma once

#include "engine/scene/Templates.h"
#include "engine/widgets/ScrollArea.h"

#include <map>

namespace plinkary {

/// A list of any length that keeps only the cells in view, and hands each from row to row.
///
/// A cell is a copy of a template; it is stretched across the list and keeps the template's own height (its width, in
/// a horizontal list). Filling a cell must set everything that an earlier row may have changed.
class RecyclingList : public ScrollArea {
public:
    struct Row {
        std::string templateName;
        /// 0 for the template's own.
        float size = 0;
    };

    /// Rows of one kind: `_list->SetRows<FriendCell>(count, {this, [this](FriendCell& cell, int index) { ... }})`.
    /// The list keeps its scroll position as far as it can.
    template <class Cell>
    void SetRows(std::size_t count, Callback<Cell&, int> fill, std::string_view templateName = TypeName<Cell>()) {
        SetRows(std::vector(count, Row{std::string(templateName)}),
                {fill.GetOwner(), [fill](Node& cell, int index) { fill(cell.GetOrAddComponent<Cell>(), index); }});
    }
    /// Rows of several kinds.
    void SetRows(std::vector<Row> rows, Callback<Node&, int> fill);
    int RowCount() const { return static_cast<int>(_rows.size()); }

    /// Fills the cells in view again.
    void RefreshActiveCells();
    /// In display order.
    std::vector<Node*> ActiveCells() const;
    /// Null for a row that is out of view.
    Node* CellAt(int index) const;

    /// Brings a row as near to the middle of the view as it can come.
    void ScrollToRow(int index);

    /// Measures rows of these templates at this list's breadth in the frames' spare time, for another list of the same
    /// breadth that shows them later: its first frame then makes none of them as a sample.
    void LearnLengthsLater(const std::vector<std::string>& templateNames);

protected:
    void Awake() override;
    void LateUpdate() override { ShowRowsInView(); }

private:
    /// Where a row lies along the list.
    struct Span {
        float start = 0;
        float end = 0;
    };

    void MeasureRows();
    float SizeOfTemplate(const std::string& name);
    /// Lays a copy out at the list's breadth and remembers its length.
    float Measure(Node& copy, const std::string& name);
    float CellBreadth() const;
    /// Within the frame's share of time unless `all`.
    void ShowRowsInView(bool all = false);
    void Place(Node& cell, int index) const;
    Node& TakeCell(const std::string& templateName);
    void MakeCellLater(const std::string& templateName);
    void RecycleOutside(int first, int end);

    std::vector<Row> _rows;
    std::vector<Span> _spans;
    Callback<Node&, int> _fill;
    std::map<int, Handle<Node>> _active;
    std::map<std::string, std::vector<Handle<Node>>> _spare;
    /// A cell on its way, which joins the spare ones.
    LaterCopy _comingCell;
    float _measuredBreadth = 0;
    float _padding = 0;
    float _spacing = 0;
    int _columns = 1;
};

} // namespace plinkary
