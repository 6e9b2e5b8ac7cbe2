#include "engine/kit/native/BurstFlight.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <cmath>
#include <map>
#include <memory>

namespace plinkary {

namespace {

/// Irrational steps scatter the pieces evenly, and the same way every time.
constexpr double angleStep = 2.39996;
constexpr double luckStep = 0.754878;
/// A clear edge around each piece's picture, so that its outline is smoothed when it turns.
constexpr int edge = 1;

/// A third of the confetti are dots, the rest strips with rounded corners.
struct Shape {
    QSizeF size;
    qreal radius;
};

Shape ShapeOf(int index) {
    return index % 3 == 0 ? Shape{{24, 24}, 12} : Shape{{38, 24}, 6};
}

/// The item that makes the copies is a child too, but it has no place in the flight.
bool IsPiece(const QQuickItem& item) {
    return !item.inherits("QQuickRepeater");
}

/// The confetti's nodes, under one opacity since all pieces fade together, and the pictures they share: one for each
/// shape and colour, which go with the nodes on the thread that draws them.
class ConfettiNode final : public QSGOpacityNode {
public:
    ~ConfettiNode() override {
        // The pieces go first, since they draw the pictures.
        while (QSGNode* piece = firstChild()) {
            delete piece;
        }
    }

    QSGTexture& Picture(QQuickWindow& window, const Shape& shape, const QColor& color) {
        std::unique_ptr<QSGTexture>& texture = _pictures[{shape.size.width(), color.rgba()}];
        if (!texture) {
            QImage image(QSize(static_cast<int>(shape.size.width()), static_cast<int>(shape.size.height())) +
                             QSize(2 * edge, 2 * edge),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawRoundedRect(QRectF(QPointF(edge, edge), shape.size), shape.radius, shape.radius);
            painter.end();
            texture.reset(window.createTextureFromImage(image));
            texture->setFiltering(QSGTexture::Linear);
        }
        return *texture;
    }

private:
    std::map<std::pair<qreal, QRgb>, std::unique_ptr<QSGTexture>> _pictures;
};

} // namespace

BurstFlight::BurstFlight(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void BurstFlight::setProgress(qreal progress) {
    if (progress != _progress) {
        _progress = progress;
        Place();
        Q_EMIT progressChanged();
    }
}

void BurstFlight::setReach(qreal reach) {
    _reach = reach;
    polish();
    Q_EMIT flightChanged();
}

void BurstFlight::setFall(qreal fall) {
    _fall = fall;
    polish();
    Q_EMIT flightChanged();
}

void BurstFlight::setConfetti(int count) {
    if (count != _confetti) {
        _confetti = std::max(0, count);
        _remake = true;
        update();
        Q_EMIT flightChanged();
    }
}

void BurstFlight::setColors(const QVariantList& colors) {
    if (colors != _colors) {
        _colors = colors;
        _remake = true;
        update();
        Q_EMIT flightChanged();
    }
}

void BurstFlight::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A new copy learns its size only once it is complete.
    if (change == ItemChildAddedChange) {
        polish();
    }
}

void BurstFlight::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
    }
}

void BurstFlight::updatePolish() {
    Place();
}

void BurstFlight::Place() {
    int index = 0;
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* piece : children) {
        if (IsPiece(*piece)) {
            const QSizeF size = piece->size();
            const Pose pose = PoseOf(index++);
            piece->setPosition(pose.centre - QPointF(size.width() / 2, size.height() / 2));
            piece->setRotation(pose.degrees);
            piece->setOpacity(std::min(1.0, (1 - _progress) * 4));
        }
    }
    if (_confetti > 0) {
        update();
    }
}

BurstFlight::Pose BurstFlight::PoseOf(int index) const {
    const double angle = index * angleStep;
    const double luck = std::fmod(index * luckStep, 1.0);
    const double flown = 1 - std::pow(1 - _progress, 3);
    const double distance = _reach * (0.3 + 0.7 * luck) * flown;
    // The piece's centre follows the flight, and it turns about that centre.
    return {{width() / 2 + std::cos(angle) * distance,
             height() / 2 + std::sin(angle) * distance + _fall * _progress * _progress},
            index * 47 + _progress * (luck - 0.5) * 1100};
}

QSGNode* BurstFlight::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* confetti = static_cast<ConfettiNode*>(old);
    if (!confetti) {
        // A new node has no pieces yet, whatever the flight had asked of an earlier one.
        confetti = new ConfettiNode;
        _remake = true;
    }
    if (std::exchange(_remake, false)) {
        while (QSGNode* piece = confetti->firstChild()) {
            delete piece;
        }
        for (int index = 0; index < _confetti && !_colors.isEmpty(); ++index) {
            const Shape shape = ShapeOf(index);
            QSGImageNode* picture = window()->createImageNode();
            picture->setTexture(&confetti->Picture(*window(), shape, _colors[index % _colors.size()].value<QColor>()));
            picture->setFiltering(QSGTexture::Linear);
            picture->setRect(QRectF(-shape.size.width() / 2 - edge, -shape.size.height() / 2 - edge,
                                    shape.size.width() + 2 * edge, shape.size.height() + 2 * edge));
            auto* placing = new QSGTransformNode;
            placing->appendChildNode(picture);
            confetti->appendChildNode(placing);
        }
    }
    confetti->setOpacity(std::min(1.0, (1 - _progress) * 4));
    int index = 0;
    for (QSGNode* piece = confetti->firstChild(); piece; piece = piece->nextSibling(), ++index) {
        const Pose pose = PoseOf(index);
        QMatrix4x4 matrix;
        matrix.translate(static_cast<float>(pose.centre.x()), static_cast<float>(pose.centre.y()));
        matrix.rotate(static_cast<float>(pose.degrees), 0, 0, 1);
        static_cast<QSGTransformNode*>(piece)->setMatrix(matrix);
    }
    return confetti;
}

} // namespace plinkary
