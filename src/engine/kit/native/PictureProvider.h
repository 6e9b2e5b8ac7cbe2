#pragma once

#include <QColor>
#include <QQuickImageProvider>

namespace plinkary {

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
};

/// Draws pictures with their tint, fill and mask already applied, since the software renderer has no shaders.
class PictureProvider final : public QQuickImageProvider {
public:
    static constexpr const char* Name = "picture";

    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;
};

} // namespace plinkary
