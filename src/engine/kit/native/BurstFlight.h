#pragma once

#include <QQuickItem>
#include <QVariantList>

namespace plinkary {

/// Flies the pieces of a Burst. Confetti it draws itself, as textured nodes of the scene graph: a Rectangle for each
/// piece took a whole millisecond to make for sixteen of them, in the very frame that a rare answer scores, and
/// several for the sixty of a game over. Other pieces, copies of a picture, are its child items, which it places along
/// the same flights; a binding on each would run script for every piece on every frame.
class BurstFlight : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(qreal reach READ reach WRITE setReach NOTIFY flightChanged)
    Q_PROPERTY(qreal fall READ fall WRITE setFall NOTIFY flightChanged)
    Q_PROPERTY(int confetti READ confetti WRITE setConfetti NOTIFY flightChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY flightChanged)

public:
    explicit BurstFlight(QQuickItem* parent = nullptr);

    /// From 0 at the throw to 1 at the end of the flight.
    qreal progress() const { return _progress; }
    void setProgress(qreal progress);
    qreal reach() const { return _reach; }
    void setReach(qreal reach);
    /// How far the pieces drop by the end, on top of the throw.
    qreal fall() const { return _fall; }
    void setFall(qreal fall);
    /// How many pieces of confetti fly now: none while the burst rests.
    int confetti() const { return _confetti; }
    void setConfetti(int count);
    /// The confetti's colours, piece by piece in turn.
    const QVariantList& colors() const { return _colors; }
    void setColors(const QVariantList& colors);

Q_SIGNALS:
    void progressChanged();
    void flightChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    struct Pose {
        QPointF centre;
        qreal degrees;
    };

    void Place();
    Pose PoseOf(int index) const;

    qreal _progress = 0;
    qreal _reach = 0;
    qreal _fall = 0;
    int _confetti = 0;
    QVariantList _colors;
    /// Whether the confetti's nodes must be made again, for another count or other colours.
    bool _remake = false;
};

} // namespace plinkary
