#include "engine/window/HitTest.h"
#include "engine/Engine.h"

#include <QQuickItem>

#include <gmock/gmock.h>

namespace plinkary {
namespace {

QQuickItem& Box(QQuickItem& parent, QRectF rect) {
    auto* item = new QQuickItem(&parent);
    item->setParentItem(&parent);
    item->setPosition(rect.topLeft());
    item->setSize(rect.size());
    item->setAcceptedMouseButtons(Qt::LeftButton);
    return *item;
}

TEST(HitTestTest, FindsTheTopmostItemUnderAPointAmongMovedScaledAndTurnedItems) {
    const Engine engine;
    QQuickItem root;
    root.setSize({400, 400});
    QQuickItem& panel = Box(root, {100, 50, 100, 100});
    QQuickItem& badge = Box(panel, {10, 10, 20, 20});
    // Twice as large around its middle: it reaches from 150 to 250, outside its own rectangle.
    QQuickItem& grown = Box(root, {175, 175, 50, 50});
    grown.setScale(2);
    QQuickItem& turned = Box(root, {300, 300, 80, 20});
    // A quarter turn around its middle: it stands from 330 to 350 across and from 270 to 350 down.
    turned.setRotation(90);
    QQuickItem& insideTurned = Box(turned, {0, 0, 10, 20});

    const std::vector<std::pair<QPointF, QQuickItem*>> cases{
        {{115, 65}, &badge},   {{105, 55}, &panel},         {{155, 155}, &grown},  {{245, 245}, &grown},
        {{340, 300}, &turned}, {{345, 276}, &insideTurned}, {{370, 310}, nullptr}, {{10, 10}, nullptr},
    };
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(HitTest(root, point), expected) << point.x() << ", " << point.y();
    }
}

} // namespace
} // namespace plinkary
