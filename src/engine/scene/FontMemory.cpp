/*
 * Turns font kinds into a small text file and back. `Encode` writes a heading, one tab-separated
 * line for each kind and a closing sum over everything before it; `Read` checks the size and hands
 * the bytes to `Decode`, which verifies the sum before `DecodeLine` sees a line. Both directions
 * ask `CanHold`, so an encoded list reads back as it was. `WriteAside` encodes in the caller and
 * leaves the disk to a pool task, with numbers shared across the process to keep the writes in
 * order.
 */
#include "engine/scene/FontMemory.h"

#include "engine/Engine.h"
#include "engine/ThreadPool.h"
#include "engine/storage/Folders.h"
#include "foundation/Log.h"
#include "foundation/crypto/Digest.h"
#include "foundation/files/Files.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <mutex>
#include <optional>

namespace plinkary {

namespace fs = std::filesystem;

namespace {

// The number belongs to the format: when the fields of a line change it must change too, so that
// `Decode` turns down files in the former layout.
constexpr std::string_view magic = "plinkary fonts 2\n";
constexpr std::string_view sumTag = "sum ";
/// Far more than the list's bound: anything larger is not ours.
constexpr std::uintmax_t largestFile = 64 << 10;
// `Encode` stops at this count and `Decode` rejects a list that exceeds it, so the writer must not
// be given a higher bound than the reader.
constexpr std::size_t mostKinds = 256;
constexpr int largestPixelSize = 1024;

std::string SumOf(std::string_view body) {
    return ToHex(Sha256(body)).substr(0, 32);
}

// The whole text has to be one number that fits an int: an empty field, "12x" or an overflowing
// value gives false.
bool ReadNumber(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at tabs without any escaping, which works because `CanHold` admits no tab or newline in a
// family. "Serif\t24\t400\t0\t0\t1" gives six fields: family, pixel size, weight, italic, hinting
// and starts unused.
std::optional<RememberedFont> DecodeLine(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('	', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    int pixelSize = 0;
    int weight = 0;
    int italic = 0;
    int hinting = 0;
    int startsUnused = 0;
    if (fields.size() != 6 || !ReadNumber(fields[1], pixelSize) || !ReadNumber(fields[2], weight) ||
        !ReadNumber(fields[3], italic) || (italic != 0 && italic != 1) || !ReadNumber(fields[4], hinting) ||
        !ReadNumber(fields[5], startsUnused)) {
        return std::nullopt;
    }
    RememberedFont font{
        {QString::fromUtf8(fields[0].data(), std::ssize(fields[0])), pixelSize, weight, italic == 1, hinting},
        startsUnused};
    return FontMemory::CanHold(font) ? std::optional(std::move(font)) : std::nullopt;
}

/// The whole list or nothing: a file that is cut, or changed anywhere, fails its sum.
std::vector<RememberedFont> Decode(std::string_view bytes) {
    // The heading itself ends with a newline, so the first two tests would accept a file of
    // nothing else. The minimum size also keeps the subtraction below from wrapping.
    if (!bytes.starts_with(magic) || !bytes.ends_with('\n') || bytes.size() < magic.size() + sumTag.size()) {
        return {};
    }
    // The search begins before the final newline and so finds the one that ends the body. If that
    // is at 39, the sum line starts at 40 and the body is the first 40 bytes.
    const std::size_t lastLine = bytes.rfind('\n', bytes.size() - 2) + 1;
    const std::string_view body = bytes.substr(0, lastLine);
    if (lastLine < magic.size() || bytes.substr(lastLine) != fmt::format("{}{}\n", sumTag, SumOf(body))) {
        return {};
    }
    std::vector<RememberedFont> kinds;
    // The body ends with a newline, so `find` succeeds for each line. With no lines after the
    // heading the loop is skipped and the list is empty.
    for (std::size_t start = magic.size(); start < body.size();) {
        const std::size_t end = body.find('\n', start);
        const std::optional<RememberedFont> kind = DecodeLine(body.substr(start, end - start));
        if (!kind || kinds.size() == mostKinds) {
            return {};
        }
        kinds.push_back(*kind);
        start = end + 1;
    }
    return kinds;
}

/// Writes of the file one after another, and none older than one already written.
struct FontWrites {
    // Held by shared pointer because the pool's tasks use it too, each keeping it alive for as
    // long as it runs.
    struct Shared {
        std::mutex mutex;
        std::uint64_t written = 0;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    // The number given out last. It is raised outside the mutex, so calls to `WriteAside` must not
    // overlap.
    std::uint64_t last = 0;
};

} // namespace

// Qt reports a pixel size of -1 for a font sized in points. Such a kind can be held in memory, but
// `CanHold` keeps it out of the file.
FontKind KindOf(const QFont& font) {
    return {font.family(), font.pixelSize(), font.weight(), font.italic(), font.hintingPreference()};
}

// What a kind does not carry stays as in the application's default font. The two casts rely on
// values in Qt's ranges, which `CanHold` has checked for kinds from the file.
QFont FontOf(const FontKind& kind) {
    const auto& [family, pixelSize, weight, italic, hinting] = kind;
    QFont font;
    font.setFamily(family);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    font.setHintingPreference(static_cast<QFont::HintingPreference>(hinting));
    return font;
}

fs::path FontMemory::File() {
    return Folders::PersistentData() / "Cache" / "Fonts.list";
}

bool FontMemory::CanHold(const RememberedFont& font) {
    const auto& [family, pixelSize, weight, italic, hinting] = font.kind;
    return !family.isEmpty() && !family.contains(u'\t') && !family.contains(u'\n') && pixelSize >= 1 &&
           pixelSize <= largestPixelSize && weight >= 1 && weight <= 1000 && hinting >= QFont::PreferDefaultHinting &&
           hinting <= QFont::PreferFullHinting && font.startsUnused >= 0 && font.startsUnused < forgottenAfter;
}

std::vector<RememberedFont> FontMemory::Read(const fs::path& file) {
    std::error_code error;
    // Asked before reading, so that an oversized file is not loaded. A missing file sets `error`
    // and ends here without an exception.
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > largestFile) {
        return {};
    }
    const std::optional<std::string> bytes = Files::TryRead(file);
    return bytes ? Decode(*bytes) : std::vector<RememberedFont>{};
}

std::string FontMemory::Encode(const std::vector<RememberedFont>& fonts) {
    std::string body(magic);
    std::size_t count = 0;
    for (const RememberedFont& font : fonts) {
        // Skipped fonts do not count towards the bound, so a refused one takes no place from those
        // after it.
        if (count == mostKinds || !CanHold(font)) {
            continue;
        }
        const auto& [family, pixelSize, weight, italic, hinting] = font.kind;
        body += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", family.toStdString(), pixelSize, weight, italic ? 1 : 0,
                            hinting, font.startsUnused);
        ++count;
    }
    return fmt::format("{}{}{}\n", body, sumTag, SumOf(body));
}

void FontMemory::WriteAside(const fs::path& file, const std::vector<RememberedFont>& fonts) {
    FontWrites& writes = ProcessWide<FontWrites>();
    // The number and the bytes are made here, in the caller, so the task works on a snapshot and
    // `fonts` may change or go as soon as this returns.
    ThreadPool::RunAside([shared = writes.shared, number = ++writes.last, file, bytes = Encode(fonts)] {
        const std::scoped_lock lock(shared->mutex);
        // If write 2 runs before write 1, `written` is 2 and write 1 leaves the newer file alone.
        // The lock is held until the file is written, so two tasks cannot interleave.
        if (number < shared->written) {
            return;
        }
        shared->written = number;
        try {
            // A folder in its place would refuse every later write.
            if (fs::is_directory(file)) {
                Files::Remove(file);
            }
            // A cache: a power cut that takes it only costs a start its head start.
            Files::WriteAtomicallyUnsynced(file, bytes);
        } catch (const std::exception& error) {
            Log::Warning("The kinds of font that texts used cannot be remembered: {}", error.what());
        }
    });
}

} // namespace plinkary
