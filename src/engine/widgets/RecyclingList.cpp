#include "engine/widgets/RecyclingList.h"

#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Translations.h"
#include "foundation/json/Json.h"

#include <QQuickItem>

#include <limits>
#include <optional>
#include <tuple>

namespace plinkary {

namespace {

/// Rows this near the view are made ahead, so that a drag between two frames uncovers no gap.
constexpr float Lookahead = 200;

/// The length of each template's copy at each breadth, as every list of the process measured it: a copy costs
/// milliseconds, and a screen that comes back would otherwise learn each kind of row again over its first frames.
/// Texts that change with the language change lengths too.
class MeasuredTemplates final : public Owner {
public:
    using Key = std::tuple<std::string, float, float, float>;

    MeasuredTemplates() {
        Translations::Get().onChanged.Connect(this, [this] {
            lengths.clear();
            ++revision;
        });
    }

    bool Knows(const std::string& name, float breadth) const { return lengths.contains(KeyOf(name, breadth)); }

    static Key KeyOf(const std::string& name, float breadth) {
        const Vector2 canvas = Node::Canvas().Size();
        return {name, breadth, canvas.x, canvas.y};
    }

    std::map<Key, float> lengths;
    /// Counts the clearings, after which every list lays itself out again.
    int revision = 0;
};

/// The lengths that one layout finds for its kinds of row, each looked up once.
class KnownLengths {
public:
    explicit KnownLengths(float breadth) : _breadth(breadth) {}

    std::optional<float> Of(const std::string& name) {
        for (const auto& [known, length] : _found) {
            if (known == name) {
                return length;
            }
        }
        const auto& lengths = ProcessWide<MeasuredTemplates>().lengths;
        const auto found = lengths.find(MeasuredTemplates::KeyOf(name, _breadth));
        return _found.emplace_back(name, found == lengths.end() ? std::nullopt : std::optional(found->second)).second;
    }

private:
    float _breadth;
    std::vector<std::pair<std::string_view, std::optional<float>>> _found;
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
    const bool showing = !_active.empty();
    RecycleOutside(0, 0);
    _rows = std::move(rows);
    _fill = std::move(fill);
    ++_generation;
    LayOut();
    // A list that shows rows learns at once the lengths through its view, so that no row there goes missing or moves
    // while a copy of a new kind comes; one that shows none learns each kind from the cell that first shows it.
    if (showing) {
        MeasureThrough(ViewEnd());
    }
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
        // The caller wants that row now, where it stays.
        MeasureThrough(std::numeric_limits<float>::infinity());
        SetOffset((_spans[index].start + _spans[index].end - ViewLength()) / 2);
        ShowRowsInView(true);
    }
}

void RecyclingList::LayOut() {
    _measuredBreadth = CellBreadth();
    _measuredCanvas = Node::Canvas().Size();
    _measuredRevision = ProcessWide<MeasuredTemplates>().revision;
    KnownLengths known(_measuredBreadth);
    _spans.clear();
    _spans.reserve(_rows.size());
    _settled = RowCount();
    float knownTotal = 0;
    int knownLines = 0;
    Span line{.end = _padding - _spacing};
    for (int index = 0; index < RowCount(); ++index) {
        if (const Row& row = _rows[index]; index % _columns == 0) {
            const std::optional<float> length = row.size > 0 ? row.size : known.Of(row.templateName);
            if (length) {
                knownTotal += *length;
                ++knownLines;
            } else {
                _settled = std::min(_settled, index);
            }
            line.start = line.end + _spacing;
            line.end = line.start + length.value_or(knownLines > 0 ? knownTotal / static_cast<float>(knownLines) : 0);
        }
        _spans.push_back(line);
    }
    GetNode().Set("extent", _spans.empty() ? 0 : line.end + _padding);
}

void RecyclingList::MeasureThrough(float position) {
    while (_settled < RowCount() && _spans[_settled].start <= position) {
        const int before = _settled;
        MeasureSample(_rows[_settled].templateName);
        LayOut();
        if (_settled == before) {
            return;
        }
    }
}

void RecyclingList::MeasureSample(const std::string& name) {
    Node& sample = Templates::Get().Instantiate(name, Content());
    Measure(sample, name);
    sample.SetActive(false);
    _spare[name].emplace_back(&sample);
}

float RecyclingList::Measure(Node& copy, const std::string& name) {
    copy.Set(IsHorizontal() ? "height" : "width", CellBreadth());
    UpdateLayout(copy);
    const float length = std::max(1.0f, IsHorizontal() ? copy.Size().x : copy.Size().y);
    return ProcessWide<MeasuredTemplates>().lengths[MeasuredTemplates::KeyOf(name, CellBreadth())] = length;
}

void RecyclingList::LearnLengthsLater(std::vector<std::string> templateNames) {
    // One at a time, so that a kind that a list showing it learns meanwhile is not made again.
    const auto unknown = std::ranges::find_if(templateNames, [&](const std::string& name) {
        return !ProcessWide<MeasuredTemplates>().Knows(name, CellBreadth());
    });
    if (unknown == templateNames.end()) {
        return;
    }
    std::string name = *unknown;
    templateNames.erase(templateNames.begin(), std::next(unknown));
    Templates::Get().InstantiateWhenIdle(name, Content(),
                                         {this, [this, name, rest = std::move(templateNames)](Node& copy) {
                                              Measure(copy, name);
                                              copy.SetActive(false);
                                              copy.Destroy();
                                              LearnLengthsLater(rest);
                                          }});
}

bool RecyclingList::IsLaidOutNow() const {
    const Vector2 canvas = Node::Canvas().Size();
    return _measuredBreadth == CellBreadth() && _measuredCanvas.x == canvas.x && _measuredCanvas.y == canvas.y &&
           _measuredRevision == ProcessWide<MeasuredTemplates>().revision;
}

bool RecyclingList::NextLengthIsKnown() const {
    return _settled < RowCount() && ProcessWide<MeasuredTemplates>().Knows(_rows[_settled].templateName, CellBreadth());
}

float RecyclingList::CellBreadth() const {
    const float across = IsHorizontal() ? GetNode().Size().y : GetNode().Size().x;
    return std::max(1.0f, (across - 2 * _padding + _spacing) / static_cast<float>(_columns) - _spacing);
}

float RecyclingList::ViewEnd() const {
    // Until it has been laid out, a list claims to be as long as its content.
    return GetOffset() + std::min(ViewLength(), Node::Canvas().Size().y) + Lookahead;
}

void RecyclingList::ShowRowsInView(bool all) {
    // Lengths are kept by breadth and canvas size, and dropped with the language: after any of those changes, the
    // old places are no one's.
    if (!IsLaidOutNow()) {
        const bool showing = !_active.empty();
        // Before the rows that it does not know the lengths of yet shrink the content under it.
        const float offset = GetOffset();
        const float viewEnd = ViewEnd();
        LayOut();
        if (showing) {
            MeasureThrough(viewEnd);
            SetOffset(offset);
        }
        RecycleOutside(0, _settled);
        for (const auto& [index, cell] : _active) {
            Place(*cell, index);
        }
    } else if (NextLengthIsKnown()) {
        // Learned meanwhile by another list, or ahead.
        LayOut();
    }
    const int generation = _generation;
    for (;;) {
        const auto first = std::ranges::lower_bound(_spans, GetOffset() - Lookahead, {}, &Span::end);
        const auto end = std::ranges::upper_bound(_spans, ViewEnd(), {}, &Span::start);
        const int firstIndex = static_cast<int>(first - _spans.begin());
        const int endIndex = static_cast<int>(end - _spans.begin());
        RecycleOutside(firstIndex, endIndex);
        if (!ShowSettledRows(firstIndex, std::min(endIndex, _settled), all) || generation != _generation) {
            return;
        }
        if (_settled >= endIndex) {
            break;
        }
        // A kind of row in view whose length is not known yet. Only a list that shows nothing makes a copy at once,
        // which serves as its first cell; otherwise the copy comes as any other cell does, and is measured then.
        const std::string& name = _rows[_settled].templateName;
        if (!all && !(_active.empty() && _settled >= firstIndex)) {
            MakeCellLater(name);
            return;
        }
        const int before = _settled;
        MeasureSample(name);
        LayOut();
        if (_settled == before) {
            return;
        }
    }
    LearnNextLength();
}

bool RecyclingList::ShowSettledRows(int first, int end, bool all) {
    // Filling a cell may replace the rows. A new copy of a template costs milliseconds, so only an empty list makes one
    // at once; the rows still missing come in the next frames, in order, each copy made in the frames' spare time.
    const int generation = _generation;
    for (int index = first; index < end; ++index) {
        if (!_active.contains(index)) {
            const std::string& templateName = _rows[index].templateName;
            if (all) {
                _comingCell.Complete();
            } else if (_spare[templateName].empty() && !_active.empty()) {
                MakeCellLater(templateName);
                return false;
            }
            Node& cell = TakeCell(templateName);
            _active[index] = &cell;
            Place(cell, index);
            cell.SetActive(true);
            _fill(cell, index);
            if (generation != _generation) {
                return false;
            }
        }
    }
    return true;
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
    _comingCell = Templates::Get().InstantiateLater(
        templateName, Content(), {this, [this, templateName](Node& cell) { Arrive(cell, templateName); }});
}

void RecyclingList::LearnNextLength() {
    // Beyond the view, so that the extent comes right without a copy in any frame's own time; kept as a spare cell.
    if (NextLengthIsKnown()) {
        LayOut();
    }
    if (_settled < RowCount() && !_comingCell.IsPending() && !_learningCell.IsPending()) {
        const std::string templateName = _rows[_settled].templateName;
        _learningCell = Templates::Get().InstantiateWhenIdle(
            templateName, Content(), {this, [this, templateName](Node& cell) { Arrive(cell, templateName); }});
    }
}

void RecyclingList::Arrive(Node& cell, const std::string& templateName) {
    if (!ProcessWide<MeasuredTemplates>().Knows(templateName, CellBreadth())) {
        Measure(cell, templateName);
    }
    // Even when another list learned it first, as the rows wait for it. After a change of breadth or canvas size the
    // next frame lays them out again anyway, and places the cells that show.
    if (IsLaidOutNow()) {
        LayOut();
    }
    cell.SetActive(false);
    _spare[templateName].emplace_back(&cell);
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
