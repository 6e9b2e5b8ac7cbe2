#pragma once

#include "foundation/Owner.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace plinkary {

/// What the kit's controls need from the engine: the singleton `Kit` of the QML module Plinkary.Native.
class KitBridge final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* canvas MEMBER _canvas CONSTANT)
    // One signal each: every picture reads the pixel scale, and a banner or the keyboard moves only the bottom.
    Q_PROPERTY(qreal windowScale MEMBER _windowScale NOTIFY windowScaleChanged)
    Q_PROPERTY(qreal pixelScale MEMBER _pixelScale NOTIFY pixelScaleChanged)
    Q_PROPERTY(qreal safeTop MEMBER _safeTop NOTIFY safeTopChanged)
    Q_PROPERTY(qreal safeBottom MEMBER _safeBottom NOTIFY safeBottomChanged)
    Q_PROPERTY(qreal keyboardHeight MEMBER _keyboardHeight NOTIFY keyboardHeightChanged)
    // A binding that reads one of these runs again when the texts or the pictures change.
    Q_PROPERTY(int textRevision MEMBER _textRevision NOTIFY textsChanged)
    Q_PROPERTY(int pictureRevision MEMBER _pictureRevision NOTIFY picturesChanged)

public:
    /// Gives a QML engine this singleton and the picture provider.
    static void Install(QQmlEngine& qml);

    KitBridge();

    Q_INVOKABLE QString translate(const QString& key) const;
    Q_INVOKABLE QString styledText(const QString& markup, int pixelSize) const;
    Q_INVOKABLE QString plainText(const QString& markup) const;
    Q_INVOKABLE QString pictureUrl(const QVariantMap& picture) const;
    /// Whether the picture of this size in canvas units comes without drawing it, as one drawn before does.
    Q_INVOKABLE bool pictureAtHand(const QString& id, qreal width, qreal height, bool crop) const;
    Q_INVOKABLE bool isInteractable(QQuickItem* item) const;
    Q_INVOKABLE void reportTap(QQuickItem* item) const;
    /// Sets the label's `fitting` to its `wantsFit` once the layouts around it have placed it, before the next frame's
    /// work: a label that a layout is about to widen or heighten overflows only until then.
    Q_INVOKABLE void fitAfterLayout(QQuickItem* label);

Q_SIGNALS:
    void windowScaleChanged();
    void pixelScaleChanged();
    void safeTopChanged();
    void safeBottomChanged();
    void keyboardHeightChanged();
    void textsChanged();
    void picturesChanged();

private:
    void ReadViewport();
    void FitLabels();

    Owner _subscriptions;
    QQuickItem* _canvas;
    qreal _windowScale = 1;
    qreal _pixelScale = 1;
    qreal _safeTop = 0;
    qreal _safeBottom = 0;
    qreal _keyboardHeight = 0;
    int _textRevision = 0;
    int _pictureRevision = 0;
    std::vector<QPointer<QQuickItem>> _labelsToFit;
};

} // namespace plinkary
