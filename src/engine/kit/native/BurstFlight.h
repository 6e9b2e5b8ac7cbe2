#pragma once

#include <QQuickItem>

namespace plinkary {

/// Places the pieces of a Burst, its child items, along their flights. A binding on each piece would run script for
/// every piece on every frame, which costs far more than the pieces themselves.
class BurstFlight : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(qreal reach READ reach WRITE setReach NOTIFY flightChanged)
    Q_PROPERTY(qreal fall READ fall WRITE setFall NOTIFY flightChanged)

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

Q_SIGNALS:
    void progressChanged();
    void flightChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void Place();
    void Place(QQuickItem& piece, int index) const;

    qreal _progress = 0;
    qreal _reach = 0;
    qreal _fall = 0;
};

} // namespace plinkary
