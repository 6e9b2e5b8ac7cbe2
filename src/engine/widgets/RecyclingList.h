#pragma once

#include "engine/scene/Templates.h"
#include "engine/widgets/ScrollArea.h"

#include <map>

namespace plinkary {

/// A list of any length that keeps only the cells in view, and hands each from row to row.
///
/// A cell is a copy of a template; it is stretched across the list and keeps the template's own height (its width, in
/// a horizontal list). Filling a cell must set everything that an earlier row may have changed. A template's length is
/// learned from a fresh copy at the list's breadth; until it is, the rows from the first of that kind on are not shown,
/// and the extent counts each line from there at the mean length of the known lines before it.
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

    /// Brings a row as near to the middle of the view as it can come. Learns every row's length at once.
    void ScrollToRow(int index);

    /// Measures rows of these templates at this list's breadth, one after another in idle frames
    /// (`Templates::InstantiateWhenIdle`), for another list of the same breadth that shows them later: its extent is
    /// then right from its first frame.
    void LearnLengthsLater(std::vector<std::string> templateNames);

protected:
    void Awake() override;
    void LateUpdate() override { ShowRowsInView(); }

private:
    /// Where a row lies along the list.
    struct Span {
        float start = 0;
        float end = 0;
    };

    /// Lays the rows out with the lengths known at this breadth; `_settled` stops at the first line without one.
    void LayOut();
    /// Makes a sample of each kind of row whose length is not known, for the lines that start before `position`.
    void MeasureThrough(float position);
    void MeasureSample(const std::string& name);
    /// Lays a copy out at the list's breadth and remembers its length.
    float Measure(Node& copy, const std::string& name);
    float CellBreadth() const;
    /// At the breadth, canvas size and lengths that the rows were laid out with.
    bool IsLaidOutNow() const;
    /// Whether the length of the first row that waits for one is known by now.
    bool NextLengthIsKnown() const;
    /// How far along the list the rows to show reach.
    float ViewEnd() const;
    /// Within the frame's share of time unless `all`.
    void ShowRowsInView(bool all = false);
    /// False when it stopped at a row whose cell comes later.
    bool ShowSettledRows(int first, int end, bool all);
    void Place(Node& cell, int index) const;
    Node& TakeCell(const std::string& templateName);
    void MakeCellLater(const std::string& templateName);
    /// A copy of the first kind of row beyond the view whose length is not known, in an idle frame.
    void LearnNextLength();
    /// A copy that comes later is fresh: its length is learned from it before it serves.
    void Arrive(Node& cell, const std::string& templateName);
    void RecycleOutside(int first, int end);

    std::vector<Row> _rows;
    std::vector<Span> _spans;
    /// The rows before it have their places; the others may move once the length of the one at it is known.
    int _settled = 0;
    /// Counts SetRows, which filling a cell may call.
    int _generation = 0;
    Callback<Node&, int> _fill;
    std::map<int, Handle<Node>> _active;
    std::map<std::string, std::vector<Handle<Node>>> _spare;
    /// A cell on its way for a row in view, which joins the spare ones.
    LaterCopy _comingCell;
    /// One on its way for a row beyond the view, which joins them too.
    LaterCopy _learningCell;
    float _measuredBreadth = 0;
    Vector2 _measuredCanvas;
    int _measuredRevision = -1;
    float _padding = 0;
    float _spacing = 0;
    int _columns = 1;
};

} // namespace plinkary
