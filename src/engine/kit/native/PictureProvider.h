#pragma once

#include <QColor>
#include <QQuickImageProvider>

#include <memory>
#include <mutex>

namespace plinkary {

class PictureStore;

enum class FillMethod { Horizontal, Vertical, Radial };

/// How one picture is to be drawn, in pixels. It travels as the picture's address, which is also Qt's cache key.
struct PictureRequest {
    QString id;
    QSize size;
    QColor tint = Qt::white;
    bool grey = false;
    double fill = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int radius = 0;
    bool crop = false;
    int revision = 0;

    QString ToUrl() const;
    static PictureRequest FromPath(const QString& path);
    /// The size in pixels that a request of `size` is drawn at.
    static QSize Bounded(QSize size);
};

/// Draws pictures with their tint, fill and mask already applied, since the software renderer has no shaders. Qt asks
/// for large ones on its loader thread, which may still be drawing when the game ends: a drawing holds the picture
/// store while it lasts, and a request that comes once the store is gone is not drawn.
class PictureProvider final : public QQuickImageProvider {
public:
    static constexpr const char* Name = "picture";

    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    /// The store that requests on other threads draw from. Main thread.
    void Attach(std::weak_ptr<const PictureStore> store);
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<const PictureStore> CurrentStore();

    std::mutex _mutex;
    std::weak_ptr<const PictureStore> _store;
};

} // namespace plinkary
