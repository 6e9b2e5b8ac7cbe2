/*
 * Lists what a person could see on the canvas, each entry with a point to tap. Visit goes down the
 * item tree in paint order and hands clip, opacity and list window to the children by value. On
 * the way Record adds entries to _found, and Cover removes those that a later opaque surface
 * hides. When the walk is over, Run tries hit tests on what is left and in view. ScrollIntoView
 * stands apart and moves the lists around one item.
 */
#include "engine/driver/Survey.h"

#include "engine/window/HitTest.h"

#include <QColor>

namespace plinkary {

namespace {

constexpr double FaintestVisible = 0.02;

QString WidgetOf(const QQuickItem& item) {
    return item.property("widget").toString();
}

bool IsControlWidget(const QString& widget) {
    return widget == "TapArea" || widget == "TextField" || widget == "Slider";
}

bool IsControl(const QQuickItem& item) {
    return IsControlWidget(WidgetOf(item));
}

// Cover works with the upright rectangle around a surface. A turned or rounded one does not fill
// that rectangle, and would remove items that still show at its corners.
bool IsOpaqueSurface(const QQuickItem& item) {
    return item.inherits("QQuickRectangle") && item.rotation() == 0 && item.property("radius").toReal() == 0 &&
           item.property("color").value<QColor>().alpha() == 255;
}

QRectF WindowRect(const QQuickItem& item) {
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

QQuickItem* ControlAround(QQuickItem* item) {
    while (item && !IsControl(*item)) {
        item = item->parentItem();
    }
    return item;
}

// The object behind QML's attached Accessible is a plain QObject child of its item, so it is found
// in children() and not among the child items.
QString AccessibleName(const QQuickItem& item) {
    for (const QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child->property("name").toString();
        }
    }
    return {};
}

// An empty field answers with its accessible name. A filled password field gives one star for each
// character, so four characters come out as "****".
QString TextOf(const QQuickItem& item) {
    if (WidgetOf(item) == "TextField") {
        const QString text = item.property("text").toString();
        const bool isSecret = item.property("contentType") == "password";
        return text.isEmpty() ? AccessibleName(item) : isSecret ? QString(text.size(), '*') : text;
    }
    return AccessibleName(item);
}

/// A label that is the inside of a named pill answers to the pill's name.
QString NameOf(const QQuickItem& item) {
    const QQuickItem* row = item.parentItem();
    const QQuickItem* pill = row ? row->parentItem() : nullptr;
    return pill && WidgetOf(*pill) == "Pill" ? pill->objectName() : item.objectName();
}

// Good for one Run, which moves the sightings out of _found.
class Surveyor {
public:
    explicit Surveyor(QQuickItem& canvas) : _canvas(canvas), _screen(WindowRect(canvas)) {}

    std::vector<Sighting> Run() {
        Visit(_canvas, {.clip = _screen});
        std::vector<Sighting> sightings;
        sightings.reserve(_found.size());
        for (Found& found : _found) {
            // For an item scrolled away, `shown` is the list's window, so a hit test there would
            // strike whatever else the list shows.
            if (found.sighting.inView) {
                Aim(found);
            }
            sightings.push_back(std::move(found.sighting));
        }
        return sightings;
    }

private:
    /// A sighting, and the part of the window where it shows, or its list's window when it is scrolled away.
    struct Found {
        Sighting sighting;
        const QQuickItem* item;
        QRectF shown;
    };

    /// What an item inherits from those around it.
    struct Surroundings {
        QRectF clip;
        double opacity = 1;
        /// The window of the outermost list around the item; null outside lists.
        QRectF list;
        bool scrollsSideways = false;
    };

    void Visit(QQuickItem& item, Surroundings around) {
        // Opacities multiply down the tree: 0.1 inside 0.1 makes 0.01, which is below the limit,
        // and the whole branch is left out.
        around.opacity *= item.opacity();
        if (!item.isVisible() || around.opacity < FaintestVisible || item.scale() == 0) {
            return;
        }
        const QRectF rect = WindowRect(item);
        // This comes before the item's own record and its children, so a surface removes what was
        // visited earlier and not its own contents.
        if (around.opacity == 1 && IsOpaqueSurface(item)) {
            Cover(rect & around.clip);
        }
        if (const QString widget = WidgetOf(item); IsControlWidget(widget) || widget == "Label") {
            Record(item, rect, around);
        }
        // The clip must be narrowed before the list's window is taken from it, or a clipping list
        // would count the area around it as its window.
        if (item.clip()) {
            around.clip &= rect;
        }
        if (item.inherits("QQuickFlickable")) {
            around.list = around.list.isNull() ? around.clip : around.list;
            around.scrollsSideways |= item.property("horizontal").toBool();
        }
        for (QQuickItem* child : ChildrenInPaintOrder(item)) {
            Visit(*child, around);
        }
    }

    void Cover(const QRectF& surface) {
        // The margin lets an entry stick out by up to one unit on each side and still count as
        // covered. Entries that are scrolled away go when the whole window of their list is
        // covered.
        const QRectF covered = surface.adjusted(-1, -1, 1, 1);
        std::erase_if(_found, [&](const Found& found) { return covered.contains(found.shown); });
    }

    void Record(QQuickItem& item, const QRectF& rect, const Surroundings& around) {
        const QRectF shown = rect & around.clip;
        const bool inView = shown.width() >= 1 && shown.height() >= 1;
        Sighting sighting{
            {NameOf(item).toStdString(), TextOf(item).toStdString()}, &item, shown.center(), IsControl(item), inView};
        // Outside a list nothing can scroll an unseen item into view, so it is dropped. A label
        // without text is dropped too, but a control without text stays, since a label inside may
        // still lend it one.
        if ((!inView && around.list.isEmpty()) || (!sighting.isControl && sighting.text.empty())) {
            return;
        }
        if (!sighting.isControl) {
            // On a screen 400 wide, a label that ends at 400.5 passes and one that ends at 402 is
            // cut, unless it can be scrolled sideways.
            const bool offScreen = rect.left() < _screen.left() - 1 || rect.right() > _screen.right() + 1;
            sighting.cut = item.property("cut").toBool() || (offScreen && !around.scrollsSideways);
            if (MergeIntoControl(sighting)) {
                return;
            }
        }
        _found.push_back({std::move(sighting), &item, inView ? shown : around.list});
    }

    /// A button and its caption are one thing to a person.
    bool MergeIntoControl(const Sighting& label) {
        const QQuickItem* control = ControlAround(label.item);
        if (!control) {
            return false;
        }
        // The control was recorded just before what it holds, so it is near the end.
        const auto found =
            std::find_if(_found.rbegin(), _found.rend(), [&](const Found& f) { return f.item == control; });
        // The control may have been covered or never recorded. The label then gets an entry of its
        // own.
        if (found == _found.rend()) {
            return false;
        }
        Sighting& held = found->sighting;
        // A control without text that holds a nameless label "Play" takes that text, and the label
        // vanishes into it. A second label "3" differs from the held text and stays separate. A
        // label with a name may lend its text but keeps its own entry.
        if (held.text.empty()) {
            held.text = label.text;
        }
        const bool isCaption = label.name.empty() && held.text == label.text;
        held.cut |= isCaption && label.cut;
        return isCaption;
    }

    /// The middle of a control may lie under another one, as a row's does under its button.
    void Aim(Found& found) const {
        Sighting& sighting = found.sighting;
        const QRectF shown = found.shown;
        // For an area 200 by 50 at the origin the tries are (100, 25), (30, 25), (170, 25), (100,
        // 5) and (100, 45). The first that answers wins; if none does, the entry stays untappable
        // and its point stays in the middle.
        for (const QPointF share : {QPointF(0.5, 0.5), {0.15, 0.5}, {0.85, 0.5}, {0.5, 0.1}, {0.5, 0.9}}) {
            const QPointF point = shown.topLeft() + QPointF(shown.width() * share.x(), shown.height() * share.y());
            const QQuickItem* hit = ControlAround(HitTest(_canvas, point));
            if (hit && Answers(*hit, sighting) && IsInteractable(*hit)) {
                sighting.tappable = true;
                sighting.point = point;
                return;
            }
        }
    }

    /// A label is tapped through a control around it, or through a bare tap area of the same template.
    static bool Answers(const QQuickItem& hit, const Sighting& sighting) {
        if (sighting.isControl) {
            return &hit == sighting.item;
        }
        return hit.isAncestorOf(sighting.item) ||
               (AccessibleName(hit).isEmpty() && qmlContext(&hit) == qmlContext(sighting.item));
    }

    QQuickItem& _canvas;
    QRectF _screen;
    std::vector<Found> _found;
};

// `position` is measured from the list's visible edge, so the present offset is added. With a view
// of 400, content of 1000, offset 100 and position 500, the new offset is 100 + 500 - 200 = 400,
// within the limit of 600. Content shorter than the view gives a limit of 0.
void CenterOn(QQuickItem& list, const char* offset, const char* extent, double view, double position) {
    const double furthest = std::max(0.0, list.property(extent).toReal() - view);
    list.setProperty(offset, std::clamp(list.property(offset).toReal() + position - view / 2, 0.0, furthest));
}

} // namespace

std::vector<Sighting> Survey(QQuickItem& canvas) {
    return Surveyor(canvas).Run();
}

void ScrollIntoView(const QQuickItem& item) {
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (list->inherits("QQuickFlickable") && list->property("interactive").toBool()) {
            // Measured afresh for each list, from the innermost outwards, because scrolling an
            // inner list has already moved the item within the outer ones.
            const QPointF middle = item.mapToItem(list, {item.width() / 2, item.height() / 2});
            CenterOn(*list, "contentX", "contentWidth", list->width(), middle.x());
            CenterOn(*list, "contentY", "contentHeight", list->height(), middle.y());
        }
    }
}

} // namespace plinkary
