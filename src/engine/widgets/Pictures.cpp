#include "engine/widgets/Pictures.h"

#include "engine/Engine.h"
#include "engine/storage/Folders.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace plinkary {

namespace {

/// The one size at which the colour font holds its bitmaps.
constexpr int EmojiPixelSize = 109;
/// Enough for the pictures of a few screens.
constexpr std::size_t DrawnPicturesKept = 96;
constexpr QSize DownloadedSvgSize(1024, 1024);

bool IsEmoji(const std::string& id) {
    const QString text = QString::fromStdString(id);
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x2000; }) &&
           std::ranges::none_of(text, [](QChar c) { return c.unicode() < 0x2000 && c.isLetter(); });
}

/// Ids also come from remote configuration, so they may not climb out of the folder.
QString FileOf(const std::string& id) {
    if (id.find("..") != std::string::npos) {
        return {};
    }
    const QString stem = QString::fromStdString(Folders::ReadOnlyData().string() + "/images/" + id);
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        if (QFile::exists(stem + extension)) {
            return stem + extension;
        }
    }
    return {};
}

QImage Blank(const QSize& size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage DrawEmoji(const QString& emoji) {
    QFont font("Noto Color Emoji");
    font.setPixelSize(EmojiPixelSize);
    QImage image = Blank(QFontMetrics(font).size(Qt::TextSingleLine, emoji));
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    return image;
}

QImage DrawSvg(QSvgRenderer&& svg, const QSize& box, Qt::AspectRatioMode mode) {
    QImage image = Blank(svg.defaultSize().scaled(box, mode));
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

/// An SVG can name files of this machine, so one with any link or entity is refused.
bool IsSelfContainedSvg(const QByteArray& bytes) {
    return bytes.startsWith("<svg") && !bytes.contains("href") && !bytes.contains("<!");
}

QImage Decode(std::string_view bytes) {
    const auto data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    if (IsSelfContainedSvg(data)) {
        QSvgRenderer svg(data);
        return svg.isValid() ? DrawSvg(std::move(svg), DownloadedSvgSize, Qt::KeepAspectRatio) : QImage();
    }
    const QImage png = QImage::fromData(data, "PNG");
    return png.isNull() ? QImage::fromData(data, "JPEG") : png;
}

} // namespace

Pictures& Pictures::Get() {
    return ProcessWide<Pictures>();
}

bool Pictures::IsPicture(std::string_view bytes) {
    return !Decode(bytes).isNull();
}

bool Pictures::Register(const std::string& id, std::string_view bytes) {
    QImage image = Decode(bytes);
    if (image.isNull()) {
        return false;
    }
    _registered[id] = {std::make_shared<const QImage>(std::move(image)), ++_lastRevision};
    onChanged.Emit();
    return true;
}

void Pictures::Unregister(const std::string& id) {
    if (_registered.erase(id) > 0) {
        onChanged.Emit();
    }
}

bool Pictures::Exists(const std::string& id) const {
    return _registered.contains(id) || IsEmoji(id) || !FileOf(id).isEmpty();
}

QImage Pictures::Load(const std::string& id, const QSize& box, bool cover) const {
    if (_registered.contains(id)) {
        return Draw(id, box, cover);
    }
    DrawnKey key{id, box.width(), box.height(), cover};
    {
        const std::scoped_lock lock(_drawnMutex);
        if (const auto found = _drawn.find(key); found != _drawn.end()) {
            return *found->second;
        }
    }
    QImage image = Draw(id, box, cover);
    const std::scoped_lock lock(_drawnMutex);
    if (!image.isNull() && _drawn.emplace(key, std::make_shared<const QImage>(image)).second) {
        _drawnOrder.push_back(std::move(key));
        if (_drawnOrder.size() > DrawnPicturesKept) {
            _drawn.erase(_drawnOrder.front());
            _drawnOrder.pop_front();
        }
    }
    return image;
}

QImage Pictures::Draw(const std::string& id, const QSize& box, bool cover) const {
    const auto mode = cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QImage image;
    if (const auto found = _registered.find(id); found != _registered.end()) {
        image = *found->second.image;
    } else if (IsEmoji(id)) {
        image = DrawEmoji(QString::fromStdString(id));
    } else if (const QString file = FileOf(id); file.endsWith(".svg")) {
        return DrawSvg(QSvgRenderer(file), box, mode);
    } else if (!file.isEmpty()) {
        image.load(file);
    }
    return image.isNull() ? image : image.scaled(box, mode, Qt::SmoothTransformation);
}

int Pictures::RevisionOf(const std::string& id) const {
    const auto found = _registered.find(id);
    return found == _registered.end() ? 0 : found->second.revision;
}

} // namespace plinkary
