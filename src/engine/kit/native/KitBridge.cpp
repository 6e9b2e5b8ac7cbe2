/*
 * Links the kit's QML controls to the engine's viewport, texts, pictures and input. Engine signals
 * arrive through _subscriptions and leave as property notifications: a new measure, or a higher
 * revision number that makes bindings run again. Calls from QML go the other way, to translate, to
 * build picture addresses or to report a tap. Label fitting is queued, so that it runs after the
 * calls that asked for it.
 */
#include "engine/kit/native/KitBridge.h"

#include "engine/kit/native/BurstFlight.h"
#include "engine/kit/native/PictureProvider.h"
#include "engine/kit/native/StyledText.h"
#include "engine/qt/Convert.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Translations.h"
#include "engine/window/HitTest.h"
#include "engine/window/Input.h"
#include "engine/window/Viewport.h"

#include <QQmlEngine>

#include <algorithm>
#include <ranges>

namespace plinkary {

namespace {

// Any other name, an empty one included, gives Horizontal.
FillMethod ParseFillMethod(const QString& name) {
    return name == "radial" ? FillMethod::Radial : name == "vertical" ? FillMethod::Vertical : FillMethod::Horizontal;
}

} // namespace

void KitBridge::Install(QQmlEngine& qml) {
    // QML types are registered for the whole process, hence the statics, which run once however
    // many engines are installed. The image provider below belongs to a single engine, which takes
    // ownership of it, so each call makes a new one.
    [[maybe_unused]] static const int typeId =
        qmlRegisterSingletonType<KitBridge>("Plinkary.Native", 1, 0, "Kit", [](QQmlEngine* engine, QJSEngine*) {
            // Before any picture's address is made, so that a request on Qt's loader thread finds the store.
            if (auto* provider = dynamic_cast<PictureProvider*>(engine->imageProvider(PictureProvider::Name))) {
                provider->Attach(Pictures::Get().Store());
            }
            return new KitBridge;
        });
    [[maybe_unused]] static const int flightId = qmlRegisterType<BurstFlight>("Plinkary.Native", 1, 0, "BurstFlight");
    qml.addImageProvider(PictureProvider::Name, new PictureProvider);
}

KitBridge::KitBridge() : _canvas(&Node::Canvas().Item()) {
    ReadViewport();
    Viewport::Get().onChanged.Connect(&_subscriptions, [this] { ReadViewport(); });
    // Writing through setProperty also emits the property's notify signal. Raising the member
    // directly would leave the bindings with their old texts.
    Translations::Get().onChanged.Connect(&_subscriptions, [this] { setProperty("textRevision", _textRevision + 1); });
    Pictures::Get().onChanged.Connect(&_subscriptions,
                                      [this] { setProperty("pictureRevision", _pictureRevision + 1); });
}

void KitBridge::ReadViewport() {
    const Viewport::Metrics& metrics = Viewport::Get().GetMetrics();
    // The member is set before its signal, so a binding that runs at once reads the new value.
    // Equal values stay silent, which spares the bindings on measures that did not move.
    const auto update = [this](qreal& member, qreal value, void (KitBridge::*changed)()) {
        if (member != value) {
            member = value;
            Q_EMIT(this->*changed)();
        }
    };
    update(_windowScale, metrics.windowScale, &KitBridge::windowScaleChanged);
    update(_pixelScale, metrics.pixelScale, &KitBridge::pixelScaleChanged);
    update(_safeTop, metrics.safeTop, &KitBridge::safeTopChanged);
    update(_safeBottom, Viewport::Get().SafeBottom(), &KitBridge::safeBottomChanged);
    update(_keyboardHeight, metrics.keyboardHeight, &KitBridge::keyboardHeightChanged);
}

void KitBridge::fitAfterLayout(QQuickItem* label) {
    // A label that is already due is not entered twice.
    if (!label || std::ranges::any_of(_labelsToFit, [&](const QPointer<QQuickItem>& due) { return due == label; })) {
        return;
    }
    // Only the first label queues a call. Three labels asked for in a row share one run of
    // FitLabels.
    if (_labelsToFit.empty()) {
        QMetaObject::invokeMethod(this, &KitBridge::FitLabels, Qt::QueuedConnection);
    }
    _labelsToFit.emplace_back(label);
}

void KitBridge::FitLabels() {
    // The list is emptied before any work, because polishing or setting `fitting` can run script
    // that calls fitAfterLayout again. Such a label lands in the new list and queues another run,
    // and the vector walked here stays untouched.
    std::vector<QPointer<QQuickItem>> labels = std::exchange(_labelsToFit, {});
    for (const QPointer<QQuickItem>& label : labels) {
        // The label may have been destroyed since it was entered, which clears its pointer.
        if (!label) {
            continue;
        }
        // The outer layouts first, since they give the inner ones their sizes.
        std::vector<QQuickItem*> around;
        for (QQuickItem* item = label->parentItem(); item; item = item->parentItem()) {
            around.push_back(item);
        }
        for (QQuickItem* item : around | std::views::reverse) {
            item->ensurePolished();
        }
        label->setProperty("fitting", label->property("wantsFit"));
    }
}

QString KitBridge::translate(const QString& key) const {
    try {
        return ToQString(Translations::Get().Translate(key.toStdString()));
    } catch (...) {
        // An exception must not unwind through the script engine.
        Log::CurrentException();
        return key;
    }
}

QString KitBridge::styledText(const QString& markup, int pixelSize) const {
    // A bare name is looked up among the items: "coin" becomes "items/coin", while "badges/gold"
    // stays as it is. The picture is a square of the size asked for.
    return ToStyledText(markup, pixelSize, [](const QString& name, int size) {
        return PictureRequest{.id = name.contains('/') ? name : "items/" + name, .size = {size, size}}.ToUrl();
    });
}

QString KitBridge::plainText(const QString& markup) const {
    return WithoutMarkup(markup);
}

QString KitBridge::pictureUrl(const QVariantMap& picture) const {
    // Lengths come in units of the caller's scale: 100 at scale 2.5 makes 250 pixels. A length
    // missing from the map counts as 0.
    const auto pixels = [&](const char* length) {
        return qRound(picture[length].toReal() * picture["scale"].toReal());
    };
    const QString id = picture["id"].toString();
    return PictureRequest{.id = id,
                          .size = {pixels("width"), pixels("height")},
                          .tint = picture["tint"].value<QColor>(),
                          .grey = picture["grey"].toBool(),
                          .fill = picture["fill"].toReal(),
                          .fillMethod = ParseFillMethod(picture["fillMethod"].toString()),
                          .radius = pixels("radius"),
                          .crop = picture["crop"].toBool(),
                          .revision = Pictures::Get().RevisionOf(id.toStdString())}
        .ToUrl();
}

bool KitBridge::pictureAtHand(const QString& id, qreal width, qreal height, bool crop) const {
    // The scale here is the bridge's own, while pictureUrl takes one from its map. The two speak
    // of the same size only when the caller passes this pixel scale there: a width of 40 at 2.5 is
    // 100 pixels in both.
    const QSize pixels = PictureRequest::Bounded({qRound(width * _pixelScale), qRound(height * _pixelScale)});
    return Pictures::Get().IsAtHand(id.toStdString(), pixels, crop);
}

bool KitBridge::isInteractable(QQuickItem* item) const {
    return item && IsInteractable(*item);
}

void KitBridge::reportTap(QQuickItem* item) const {
    Input::Get().onButtonTapped.Emit(Node::Of(*item));
}

} // namespace plinkary
