/*
 * Keeps a pose for an item and turns it into a matrix about the item's centre, so a change of size
 * has to update it as well.
 */
#pragma once

#include "foundation/math/Vector.h"

#include <QMatrix4x4>
#include <QQuickItem>

namespace plinkary {

/// Moves, scales and turns an item without disturbing the anchors or layout that place it. The item owns it.
class NodeTransform final : public QQuickTransform {
public:
    struct Pose {
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
        float rotation = 0;
    };

    explicit NodeTransform(QQuickItem& item) : QQuickTransform(&item), _item(item) {
        appendToItem(&item);
        connect(&item, &QQuickItem::widthChanged, this, &NodeTransform::update);
        connect(&item, &QQuickItem::heightChanged, this, &NodeTransform::update);
    }

    const Pose& GetPose() const { return _pose; }
    // The update only marks the transform as changed, so writing through the reference afterwards
    // works. Call this again for each later change instead of keeping the reference.
    Pose& ChangePose() {
        update();
        return _pose;
    }

    void applyTo(QMatrix4x4* matrix) const override {
        const auto centreX = static_cast<float>(_item.width() / 2);
        const auto centreY = static_cast<float>(_item.height() / 2);
        // Qt's y axis points down, hence the minus signs: a positive offset moves up and a
        // positive rotation turns anticlockwise. For a 100 by 40 item with offset (10, 20) this
        // translates by (60, 0).
        matrix->translate(centreX + _pose.offset.x, centreY - _pose.offset.y);
        matrix->rotate(-_pose.rotation, 0, 0, 1);
        matrix->scale(_pose.scale.x, _pose.scale.y);
        matrix->translate(-centreX, -centreY);
    }

private:
    QQuickItem& _item;
    Pose _pose;
};

} // namespace plinkary
