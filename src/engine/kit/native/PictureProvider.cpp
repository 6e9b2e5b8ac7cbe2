/*
 * Serves pictures to Qt Quick by address, with tint, grey, partial fill and rounded corners worked
 * into the pixels. `ToUrl` packs a request into the address and `FromPath` unpacks it, so both
 * must keep one field order. `requestImage` loads the picture from the store and returns it
 * untouched when nothing needs drawing, or else draws, erases and recolors a new image. The mutex
 * guards the store pointer, which main-thread requests refresh and requests on other threads read.
 */
#include "engine/kit/native/PictureProvider.h"

#include "engine/ThreadPool.h"
#include "engine/widgets/Pictures.h"
#include "foundation/Log.h"

#include <QPainter>
#include <QPainterPath>

namespace plinkary {

namespace {

/// A fill that is being animated is redrawn only this many times from empty to full.
constexpr int FillSteps = 200;
constexpr QSize LargestPicture(4096, 4096);

// Multiplies the color channels by the tint and keeps alpha: red 200 under a tint red of 128
// becomes 200 * 128 / 255 = 100. No factor exceeds 1, so premultiplied channels stay at or below
// their alpha. Rows are read as QRgb, so the image must have 32 bits a pixel.
void Recolor(QImage& image, const QColor& tint, bool grey) {
    // Once, not at each pixel: the tint's getters are calls of their own.
    const int red = tint.red();
    const int green = tint.green();
    const int blue = tint.blue();
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            const QRgb base = grey ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel;
            pixel = qRgba(qRed(base) * red / 255, qGreen(base) * green / 255, qBlue(base) * blue / 255, qAlpha(pixel));
        }
    }
}

// Horizontal keeps the left part: fill 0.25 of a box 200 wide pulls the right edge in by 150 and
// leaves 50. Vertical grows from the bottom edge upwards.
QPainterPath FilledPart(const QRectF& box, double fill, FillMethod method) {
    QPainterPath part;
    if (method == FillMethod::Horizontal) {
        part.addRect(box.adjusted(0, 0, -box.width() * (1 - fill), 0));
    } else if (method == FillMethod::Vertical) {
        part.addRect(box.adjusted(0, box.height() * (1 - fill), 0, 0));
    } else {
        part.moveTo(box.center());
        // The sweep starts at the top (90 degrees) and runs clockwise, as the angle is negative.
        // The ellipse is three times the box's size so that the slice also covers the corners.
        part.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90, -360 * fill);
    }
    return part;
}

void EraseOutside(QPainter& painter, const QRectF& box, QPainterPath kept) {
    // Paths fill by the odd-even rule, so adding a surrounding rectangle turns the kept part into
    // a hole and the fill erases just what lies around it.
    kept.addRect(box.adjusted(-1, -1, 1, 1));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(kept, Qt::black);
}

void Draw(QImage& target, const QImage& picture, const PictureRequest& request) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centers the picture; a larger one gets a negative offset and loses its edges evenly. This
    // must precede the erasing, which leaves the painter in a mode that removes pixels.
    painter.drawImage((target.width() - picture.width()) / 2, (target.height() - picture.height()) / 2, picture);
    if (request.radius > 0) {
        QPainterPath mask;
        mask.addRoundedRect(target.rect(), request.radius, request.radius);
        EraseOutside(painter, target.rect(), mask);
    }
    if (request.fill < 1) {
        EraseOutside(painter, target.rect(), FilledPart(target.rect(), request.fill, request.fillMethod));
    }
}

/// A picture that fills the whole request and needs no tint, fill or mask.
bool IsShownAsItIs(const QImage& picture, const PictureRequest& request) {
    return !picture.isNull() && picture.size() == request.size &&
           picture.format() == QImage::Format_ARGB32_Premultiplied && request.tint == Qt::white && !request.grey &&
           request.fill >= 1 && request.radius == 0;
}

} // namespace

QString PictureRequest::ToUrl() const {
    QString url = QString("image://%1/").arg(PictureProvider::Name);
    const int rgb = static_cast<int>(tint.rgb() & RGB_MASK);
    // Rounding to steps lets nearly equal fills share one cached picture: 0.503 and 0.505 both
    // give 101.
    const int steps = qRound(std::clamp(fill, 0.0, 1.0) * FillSteps);
    for (const int number : {size.width(), size.height(), rgb, int{grey}, steps, static_cast<int>(fillMethod), radius,
                             int{crop}, revision}) {
        url += QString::number(number) + '/';
    }
    // In hex, an id that contains slashes cannot upset the splitting in `FromPath`.
    return url + id.toUtf8().toHex();
}

PictureRequest PictureRequest::FromPath(const QString& path) {
    const QStringList parts = path.split('/');
    // A missing or unreadable part counts as 0, and `Bounded` then raises a zero size to one
    // pixel.
    const auto number = [&](int index) { return parts.value(index).toInt(); };
    return {.id = QString::fromUtf8(QByteArray::fromHex(parts.last().toLatin1())),
            .size = Bounded({number(0), number(1)}),
            .tint = QColor::fromRgb(static_cast<QRgb>(number(2))),
            .grey = number(3) != 0,
            .fill = static_cast<double>(number(4)) / FillSteps,
            .fillMethod = static_cast<FillMethod>(number(5)),
            .radius = number(6),
            .crop = number(7) != 0,
            .revision = number(8)};
}

QSize PictureRequest::Bounded(QSize size) {
    // Each side is limited by itself, so proportions may change: 0 by 5000 becomes 1 by 4096.
    return size.expandedTo({1, 1}).boundedTo(LargestPicture);
}

void PictureProvider::Attach(std::weak_ptr<const PictureStore> store) {
    const std::scoped_lock lock(_mutex);
    _store = std::move(store);
}

std::shared_ptr<const PictureStore> PictureProvider::CurrentStore() {
    if (ThreadPool::IsMainThread()) {
        // `Attach` has released the mutex again before it is locked below; a std::mutex must not
        // be locked twice by one thread.
        Attach(Pictures::Get().Store());
    }
    const std::scoped_lock lock(_mutex);
    return _store.lock();
}

QImage PictureProvider::requestImage(const QString& path, QSize* size, const QSize&) {
    const PictureRequest request = PictureRequest::FromPath(path);
    *size = request.size;
    const std::shared_ptr<const PictureStore> store = CurrentStore();
    if (!store) {
        // Without a store the answer is still a valid, transparent image of the requested size.
        QImage nothing(request.size, QImage::Format_ARGB32_Premultiplied);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    const QImage picture = store->Load(request.id.toStdString(), request.size, request.crop);
    if (IsShownAsItIs(picture, request)) {
        // The kept picture's own pixels, rather than a second copy of them for as long as it is shown.
        return picture;
    }

    QImage result(request.size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    if (picture.isNull()) {
        Log::Warning("No picture is named \"{}\"", request.id.toStdString());
        return result;
    }
    Draw(result, picture, request);
    if (request.grey || request.tint != Qt::white) {
        Recolor(result, request.tint, request.grey);
    }
    return result;
}

} // namespace plinkary
