#include "engine/kit/native/BurstFlight.h"

#include <cmath>

namespace plinkary {

namespace {

/// Irrational steps scatter the pieces evenly, and the same way every time.
constexpr double angleStep = 2.39996;
constexpr double luckStep = 0.754878;

/// The item that makes the pieces is a child too, but it has no place in the flight.
bool IsPiece(const QQuickItem& item) {
    return !item.inherits("QQuickRepeater");
}

} // namespace

BurstFlight::BurstFlight(QQuickItem* parent) : QQuickItem(parent) {}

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

void BurstFlight::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A new piece learns its size only once it is complete.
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
            Place(*piece, index++);
        }
    }
}

void BurstFlight::Place(QQuickItem& piece, int index) const {
    const double angle = index * angleStep;
    const double luck = std::fmod(index * luckStep, 1.0);
    const double flown = 1 - std::pow(1 - _progress, 3);
    const double distance = _reach * (0.3 + 0.7 * luck) * flown;
    // The piece's centre follows the flight, and it turns about that centre.
    piece.setPosition({width() / 2 + std::cos(angle) * distance - piece.width() / 2,
                       height() / 2 + std::sin(angle) * distance + _fall * _progress * _progress - piece.height() / 2});
    piece.setRotation(index * 47 + _progress * (luck - 0.5) * 1100);
    piece.setOpacity(std::min(1.0, (1 - _progress) * 4));
}

} // namespace plinkary
