#include "engine/widgets/RecyclingList.h"

#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Translations.h"
#include "foundation/json/Json.h"

#include <QQuickItem>

#include <tuple>

namespace plinkary {

namespace {

/// Rows this near the view are made ahead, so that a drag between two frames uncovers no gap.
constexpr float Lookahead = 200;

/// The length of each template's copy at each breadth, as every list of the process measured it: a sample costs as
/// much as a cell, and a screen that comes back would otherwise make one of each kind of row in its first frame.
/// Texts that change with the language change lengths too.
class MeasuredTemplates final : public Owner {
public:
    using Key = std::tuple<std::string, float, float, float>;

    MeasuredTemplates() {
        Translations::Get().onChanged.Connect(this, [this] { lengths.clear(); });
    }

    static Key KeyOf(const std::string& name, float breadth) {
        const Vector2 canvas = Node::Canvas().Size();
        return {name, breadth, canvas.x, canvas.y};
    }

    std::map<Key, float> lengths;
};

} // namespace

void RecyclingList::Awake() {
    ExpectControl("RecyclingList", "extent");
    ScrollArea::Awake();
    _padding = GetNode().Get<float>("padding");
    _spacing = GetNode().Get<float>("spacing");
    _columns = std::max(1, GetNode().Get<int>("columns"));
}

void RecyclingList::SetRows(std::vector<Row> rows, Callback<Node&, int> fill) {
    RecycleOutside(0, 0);
    _rows = std::move(rows);
    _fill = std::move(fill);
    MeasureRows();
    if (GetOffset() > GetMaxOffset()) {
        SetOffset(GetMaxOffset());
    }
    ShowRowsInView();
}

void RecyclingList::RefreshActiveCells() {
    for (const auto& [index, cell] : std::map(_active)) {
        _fill(*cell, index);
    }
}

std::vector<Node*> RecyclingList::ActiveCells() const {
    std::vector<Node*> cells;
    for (const auto& [index, cell] : _active) {
        cells.push_back(&*cell);
    }
    return cells;
}

Node* RecyclingList::CellAt(int index) const {
    const auto found = _active.find(index);
    return found == _active.end() ? nullptr : found->second.Get();
}

void RecyclingList::ScrollToRow(int index) {
    if (index >= 0 && index < RowCount()) {
        UpdateLayout(GetNode());
        ShowRowsInView();
        SetOffset((_spans[index].start + _spans[index].end - ViewLength()) / 2);
        // The caller wants that row now.
        ShowRowsInView(true);
    }
}

void RecyclingList::MeasureRows() {
    _measuredBreadth = CellBreadth();
    _spans.clear();
    Span line{.end = _padding - _spacing};
    for (int index = 0; index < RowCount(); ++index) {
        if (const Row& row = _rows[index]; index % _columns == 0) {
            line.start = line.end + _spacing;
            line.end = line.start + (row.size > 0 ? row.size : SizeOfTemplate(row.templateName));
        }
        _spans.push_back(line);
    }
    GetNode().Set("extent", _spans.empty() ? 0 : line.end + _padding);
}

float RecyclingList::SizeOfTemplate(const std::string& name) {
    auto& lengths = ProcessWide<MeasuredTemplates>().lengths;
    const MeasuredTemplates::Key key = MeasuredTemplates::KeyOf(name, CellBreadth());
    if (const auto found = lengths.find(key); found != lengths.end()) {
        return found->second;
    }
    Node& sample = Templates::Get().Instantiate(name, Content());
    const float length = Measure(sample, name);
    sample.SetActive(false);
    _spare[name].emplace_back(&sample);
    return length;
}

float RecyclingList::Measure(Node& copy, const std::string& name) {
    copy.Set(IsHorizontal() ? "height" : "width", CellBreadth());
    UpdateLayout(copy);
    const float length = std::max(1.0f, IsHorizontal() ? copy.Size().x : copy.Size().y);
    return ProcessWide<MeasuredTemplates>().lengths[MeasuredTemplates::KeyOf(name, CellBreadth())] = length;
}

void RecyclingList::LearnLengthsLater(const std::vector<std::string>& templateNames) {
    const auto& lengths = ProcessWide<MeasuredTemplates>().lengths;
    for (const std::string& name : templateNames) {
        if (!lengths.contains(MeasuredTemplates::KeyOf(name, CellBreadth()))) {
            Templates::Get().InstantiateLater(name, Content(), {this, [this, name](Node& copy) {
                                                                    Measure(copy, name);
                                                                    copy.SetActive(false);
                                                                    copy.Destroy();
                                                                }});
        }
    }
}

float RecyclingList::CellBreadth() const {
    const float across = IsHorizontal() ? GetNode().Size().y : GetNode().Size().x;
    return std::max(1.0f, (across - 2 * _padding + _spacing) / static_cast<float>(_columns) - _spacing);
}

void RecyclingList::ShowRowsInView(bool all) {
    if (_measuredBreadth != CellBreadth()) {
        MeasureRows();
        for (const auto& [index, cell] : _active) {
            Place(*cell, index);
        }
    }
    // Until it has been laid out, a list claims to be as long as its content.
    const float view = std::min(ViewLength(), Node::Canvas().Size().y);
    const auto first = std::ranges::lower_bound(_spans, GetOffset() - Lookahead, {}, &Span::end);
    const auto end = std::ranges::upper_bound(_spans, GetOffset() + view + Lookahead, {}, &Span::start);
    const int firstIndex = static_cast<int>(first - _spans.begin());
    const int endIndex = static_cast<int>(end - _spans.begin());

    RecycleOutside(firstIndex, endIndex);
    // Filling a cell may replace the rows. A new copy of a template costs milliseconds, so only an empty list makes one
    // at once; the rows still missing come in the next frames, in order, each copy made in the frames' spare time.
    for (int index = firstIndex; index < std::min(endIndex, RowCount()); ++index) {
        if (!_active.contains(index)) {
            const std::string& templateName = _rows[index].templateName;
            if (all) {
                _comingCell.Complete();
            } else if (_spare[templateName].empty() && !_active.empty()) {
                MakeCellLater(templateName);
                break;
            }
            Node& cell = TakeCell(templateName);
            _active[index] = &cell;
            Place(cell, index);
            cell.SetActive(true);
            _fill(cell, index);
        }
    }
}

void RecyclingList::Place(Node& cell, int index) const {
    const Span span = _spans[index];
    const float across = _padding + static_cast<float>(index % _columns) * (CellBreadth() + _spacing);
    QQuickItem& item = cell.Item();
    item.setPosition(IsHorizontal() ? QPointF(span.start, across) : QPointF(across, span.start));
    const QSizeF size(CellBreadth(), span.end - span.start);
    item.setSize(IsHorizontal() ? size.transposed() : size);
    // Stacked in reading order, which is also the order that accessibility tools follow.
    item.setZ(index);
}

Node& RecyclingList::TakeCell(const std::string& templateName) {
    auto& spare = _spare[templateName];
    if (spare.empty()) {
        return Templates::Get().Instantiate(templateName, Content());
    }
    Node& cell = *spare.back();
    spare.pop_back();
    return cell;
}

void RecyclingList::MakeCellLater(const std::string& templateName) {
    if (_comingCell.IsPending()) {
        return;
    }
    _comingCell =
        Templates::Get().InstantiateLater(templateName, Content(), {this, [this, templateName](Node& cell) {
                                                                        cell.SetActive(false);
                                                                        _spare[templateName].emplace_back(&cell);
                                                                    }});
}

void RecyclingList::RecycleOutside(int first, int end) {
    // Backwards, so that a reload hands each cell back to the row that it had.
    for (const auto& [index, cell] : std::vector(_active.rbegin(), _active.rend())) {
        if (index < first || index >= end) {
            _active.erase(index);
            _spare[_rows[index].templateName].push_back(cell);
            cell->SetActive(false);
        }
    }
}

} // namespace plinkary
