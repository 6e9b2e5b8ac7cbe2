#include "engine/widgets/Pictures.h"

#include "engine/Engine.h"
#include "engine/ThreadPool.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "engine/widgets/EmojiFont.h"
#include "foundation/Log.h"
#include "foundation/crypto/Digest.h"
#include "foundation/text/Encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSvgRenderer>
#include <QTextLayout>

#include <fmt/format.h>

#include <fstream>

namespace plinkary {

namespace {

/// The one size at which the colour font holds its bitmaps.
constexpr int EmojiPixelSize = 109;
/// Enough for the pictures of a few screens, in count and in memory: a few large ones stay a few.
constexpr std::size_t DrawnPicturesKept = 96;
constexpr std::int64_t DrawnBytesKept = 8 << 20;
/// A larger one, such as an avatar's frame or the rays behind a prize, is read back from its file when shown again:
/// the allocator maps such blocks apart, so each kept one would hold its pages for screens long closed. Those are drawn
/// on Qt's loader thread, where reading the file back costs no frame.
constexpr std::int64_t LargestKeptInMemory = (256 << 10) - 1;
/// As large as a picture may be asked for.
constexpr int LargestKeptSide = 4096;
/// What a drawn picture kept on disk leaves free of it, for the saves.
constexpr std::uintmax_t KeptRoomLeft = 32 << 20;
constexpr std::string_view KeptMagic = "plinkary picture 1\n";
constexpr QSize DownloadedSvgSize(1024, 1024);

bool IsEmoji(const std::string& id) {
    const QString text = QString::fromStdString(id);
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x2000; }) &&
           std::ranges::none_of(text, [](QChar c) { return c.unicode() < 0x2000 && c.isLetter(); });
}

QImage Blank(const QSize& size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Places each colour glyph's own bitmap where drawn text would have it. A painter would also keep every emoji it ever
/// drew in the colour font's glyph cache, which nothing empties while the program runs.
QImage DrawEmoji(const QString& emoji) {
    QFont font(EmojiFont::Family);
    font.setPixelSize(EmojiPixelSize);
    QImage image = Blank(QFontMetrics(font).size(Qt::TextSingleLine, emoji));
    QTextLayout layout(emoji, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF origin((image.width() - line.naturalTextWidth()) / 2, (image.height() - line.height()) / 2);
    QPainter painter(&image);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont glyphs = run.rawFont();
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
            const quint32 glyph = run.glyphIndexes()[i];
            const QPointF position = run.positions()[i];
            const QImage bitmap = glyphs.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
            if (bitmap.format() == QImage::Format_ARGB32_Premultiplied) {
                painter.drawImage(origin + position + glyphs.boundingRect(glyph).topLeft(), bitmap);
            } else {
                // A plain glyph among them, such as a digit of a keycap, is small and drawn as text.
                QGlyphRun plain = run;
                plain.setGlyphIndexes({glyph});
                plain.setPositions({position});
                painter.drawGlyphRun(origin, plain);
            }
        }
    }
    EmojiFont::LetPagesGo();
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

QImage ReadKept(const std::filesystem::path& path, const std::string& key) {
    std::ifstream file(path, std::ios::binary);
    const std::string expected = std::string(KeptMagic) + key + '\n';
    std::string header(expected.size(), '\0');
    std::int32_t numbers[4] = {};
    if (!file.read(header.data(), std::ssize(header)) || header != expected ||
        !file.read(reinterpret_cast<char*>(numbers), sizeof numbers)) {
        return {};
    }
    const auto [width, height, format, bytesPerLine] = numbers;
    if (width <= 0 || height <= 0 || width > LargestKeptSide || height > LargestKeptSide ||
        format <= QImage::Format_Invalid || format >= QImage::NImageFormats) {
        return {};
    }
    // Straight into the picture, and a file longer or shorter than its pixels is refused.
    QImage image(width, height, static_cast<QImage::Format>(format));
    if (image.isNull() || image.bytesPerLine() != bytesPerLine ||
        !file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) ||
        file.peek() != std::ifstream::traits_type::eof()) {
        return {};
    }
    return image;
}

/// A picture that cannot be kept is only drawn again next time.
void WriteKept(const std::filesystem::path& path, const std::string& key, const QImage& image) {
    if (image.width() > LargestKeptSide || image.height() > LargestKeptSide) {
        return;
    }
    try {
        std::filesystem::create_directories(path.parent_path());
        // The game's own files need the last of the disk more than a picture that can be drawn again.
        std::error_code error;
        const std::filesystem::space_info space = std::filesystem::space(path.parent_path(), error);
        if (error || space.available < static_cast<std::uintmax_t>(image.sizeInBytes()) + KeptRoomLeft) {
            return;
        }
        const std::filesystem::path partial = path.string() + ".partial";
        {
            std::ofstream file(partial, std::ios::binary | std::ios::trunc);
            const std::int32_t numbers[4] = {image.width(), image.height(), static_cast<std::int32_t>(image.format()),
                                             static_cast<std::int32_t>(image.bytesPerLine())};
            file << KeptMagic << key << '\n';
            file.write(reinterpret_cast<const char*>(numbers), sizeof numbers);
            file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            if (!file.flush()) {
                // A full disk: what was written only takes room.
                file.close();
                std::error_code ignored;
                std::filesystem::remove(partial, ignored);
                return;
            }
        }
        std::filesystem::rename(partial, path);
    } catch (const std::exception& error) {
        Log::Warning("A drawn picture cannot be kept: {}", error.what());
    }
}

/// Each new size of the window draws every picture anew, so the folder starts again once it holds this many.
void LimitKept(const std::filesystem::path& folder) {
    constexpr std::ptrdiff_t mostKept = 200;
    std::error_code error;
    if (std::distance(std::filesystem::directory_iterator(folder, error), {}) > mostKept) {
        std::filesystem::remove_all(folder, error);
    }
}

} // namespace

Pictures& Pictures::Get() {
    return ProcessWide<Pictures>();
}

Pictures::Pictures() : _store(std::make_shared<PictureStore>(Folders::ReadOnlyData(), Folders::PersistentData())) {
    FailedWrites::Get().onFull.Connect(this, &Pictures::GiveWayToSaves);
}

void Pictures::GiveWayToSaves() {
    Log::Warning("The disk is full: the drawn pictures kept on it are dropped");
    _store->DropKept();
    FailedWrites::Get().RetrySoon();
}

bool Pictures::IsPicture(std::string_view bytes) {
    return !Decode(bytes).isNull();
}

bool Pictures::Register(const std::string& id, std::string_view bytes) {
    QImage image = Decode(bytes);
    if (image.isNull()) {
        return false;
    }
    _store->Register(id, std::move(image));
    onChanged.Emit();
    return true;
}

void Pictures::RegisterInBackground(const std::string& id, std::string bytes, Callback<bool> done) {
    auto image = std::make_shared<QImage>();
    ThreadPool::Run([image, bytes = std::move(bytes)] { *image = Decode(bytes); },
                    {this, [this, id, image, done = std::move(done)] {
                         if (!image->isNull() && !Exists(id)) {
                             _store->Register(id, std::move(*image));
                             onChanged.Emit();
                         }
                         done(Exists(id));
                     }});
}

void Pictures::Unregister(const std::string& id) {
    if (_store->Unregister(id)) {
        onChanged.Emit();
    }
}

QImage Pictures::Load(const std::string& id, const QSize& box, bool cover) const {
    return _store->Load(id, box, cover);
}

PictureStore::PictureStore(std::filesystem::path readOnlyData, std::filesystem::path persistentData)
    : _readOnlyData(std::move(readOnlyData)), _persistentData(std::move(persistentData)) {}

void PictureStore::Register(const std::string& id, QImage image) {
    const std::scoped_lock lock(_registeredMutex);
    _registered[id] = {std::make_shared<const QImage>(std::move(image)), ++_lastRevision};
}

bool PictureStore::Unregister(const std::string& id) {
    const std::scoped_lock lock(_registeredMutex);
    return _registered.erase(id) > 0;
}

void PictureStore::DropKept() const {
    const std::scoped_lock lock(_drawnMutex);
    std::error_code error;
    std::filesystem::remove_all(KeptFile("").parent_path(), error);
}

std::shared_ptr<const QImage> PictureStore::FindRegistered(const std::string& id) const {
    const std::scoped_lock lock(_registeredMutex);
    const auto found = _registered.find(id);
    return found == _registered.end() ? nullptr : found->second.image;
}

bool PictureStore::Exists(const std::string& id) const {
    return FindRegistered(id) || IsEmoji(id) || !FileOf(id).isEmpty();
}

// Ids also come from remote configuration, so they may not climb out of the folder.
QString PictureStore::FileOf(const std::string& id) const {
    if (id.find("..") != std::string::npos) {
        return {};
    }
    const QString stem = QString::fromStdString((_readOnlyData / "images").string() + "/" + id);
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        if (QFile::exists(stem + extension)) {
            return stem + extension;
        }
    }
    return {};
}

/// Drawing an icon or an emoji costs far more than reading it back, and a returning player sees the same ones at the
/// same sizes at every start, so each drawn picture is also kept in the data folder. The file holds the whole key,
/// since its name is only a hash of it, and the pixels as they are, because a frame may have to write one.
std::filesystem::path PictureStore::KeptFile(const std::string& key) const {
    return _persistentData / "Cache" / "Pictures" / (ToHex(Sha256(key)).substr(0, 32) + ".picture");
}

QImage PictureStore::Load(const std::string& id, const QSize& box, bool cover) const {
    if (FindRegistered(id)) {
        return Draw(id, box, cover);
    }
    DrawnKey key{id, box.width(), box.height(), cover};
    {
        const std::scoped_lock lock(_drawnMutex);
        if (const auto found = _drawn.find(key); found != _drawn.end()) {
            return *found->second;
        }
    }
    const std::string stamp = StampOf(id);
    const std::string kept = KeptKey(stamp, id, box, cover);
    QImage image = stamp.empty() ? QImage() : ReadKept(KeptFile(kept), kept);
    if (image.isNull()) {
        image = Draw(id, box, cover);
        if (!stamp.empty() && !image.isNull()) {
            Keep(KeptFile(kept), kept, image);
        }
    }
    const std::scoped_lock lock(_drawnMutex);
    if (!image.isNull() && image.sizeInBytes() <= LargestKeptInMemory &&
        _drawn.emplace(key, std::make_shared<const QImage>(image)).second) {
        _drawnOrder.push_back(std::move(key));
        _drawnBytes += image.sizeInBytes();
        while (_drawnOrder.size() > 1 && (_drawnOrder.size() > DrawnPicturesKept || _drawnBytes > DrawnBytesKept)) {
            const auto oldest = _drawn.find(_drawnOrder.front());
            _drawnBytes -= oldest->second->sizeInBytes();
            _drawn.erase(oldest);
            _drawnOrder.pop_front();
        }
    }
    return image;
}

bool PictureStore::IsAtHand(const std::string& id, const QSize& box, bool cover) const {
    if (FindRegistered(id)) {
        return true;
    }
    {
        const std::scoped_lock lock(_drawnMutex);
        if (_drawn.contains(DrawnKey{id, box.width(), box.height(), cover})) {
            return true;
        }
    }
    const std::string stamp = StampOf(id);
    std::error_code error;
    return stamp.empty() || std::filesystem::exists(KeptFile(KeptKey(stamp, id, box, cover)), error);
}

std::string PictureStore::KeptKey(const std::string& stamp, const std::string& id, const QSize& box, bool cover) const {
    return fmt::format("{}\n{}\n{}x{}{}", stamp, id, box.width(), box.height(), cover ? " cover" : "");
}

std::string PictureStore::StampOf(const std::string& id) const {
    {
        const std::scoped_lock lock(_drawnMutex);
        if (const auto found = _stamps.find(id); found != _stamps.end()) {
            return found->second;
        }
    }
    std::string stamp = SourceStamp(id);
    const std::scoped_lock lock(_drawnMutex);
    return _stamps.emplace(id, std::move(stamp)).first->second;
}

// A frame must not wait for the disk, so a picture drawn on the main thread is written from a worker, unless it is too
// large to stay in memory until then. A kill before it lands loses only a picture that the next start draws again.
void PictureStore::Keep(std::filesystem::path file, std::string key, QImage image) const {
    bool limit = false;
    {
        const std::scoped_lock lock(_drawnMutex);
        limit = !std::exchange(_keptLimited, true);
    }
    const bool aside = image.sizeInBytes() <= LargestKeptInMemory && Engine::TryGet() && ThreadPool::IsMainThread();
    auto write = [file = std::move(file), key = std::move(key), image = std::move(image), limit] {
        if (limit) {
            LimitKept(file.parent_path());
        }
        WriteKept(file, key, image);
    };
    if (aside) {
        ThreadPool::Run(std::move(write));
    } else {
        write();
    }
}

std::string PictureStore::SourceStamp(const std::string& id) const {
    if (IsEmoji(id)) {
        const std::scoped_lock lock(_drawnMutex);
        if (_emojiFontStamp.empty()) {
            // The font's header holds the checksum of the whole font, which changes with any new version of it.
            QByteArray head = EmojiFont::HeadTable();
            if (head.isEmpty()) {
                QFont font(EmojiFont::Family);
                font.setPixelSize(EmojiPixelSize);
                head = QRawFont::fromFont(font).fontTable("head");
            }
            _emojiFontStamp = "emoji " + ToHex(std::string_view(head.constData(), head.size()));
        }
        return _emojiFontStamp;
    }
    const QFileInfo file(FileOf(id));
    if (!file.exists()) {
        return {};
    }
    return fmt::format("{} {} {}", file.filePath().toStdString(), file.size(), file.lastModified().toMSecsSinceEpoch());
}

QImage PictureStore::Draw(const std::string& id, const QSize& box, bool cover) const {
    const auto mode = cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QImage image;
    if (const auto registered = FindRegistered(id)) {
        image = *registered;
    } else if (IsEmoji(id)) {
        image = DrawEmoji(QString::fromStdString(id));
    } else if (const QString file = FileOf(id); file.endsWith(".svg")) {
        return DrawSvg(QSvgRenderer(file), box, mode);
    } else if (!file.isEmpty()) {
        image.load(file);
    }
    return image.isNull() ? image : image.scaled(box, mode, Qt::SmoothTransformation);
}

int PictureStore::RevisionOf(const std::string& id) const {
    const std::scoped_lock lock(_registeredMutex);
    const auto found = _registered.find(id);
    return found == _registered.end() ? 0 : found->second.revision;
}

} // namespace plinkary
