#include "engine/widgets/EmojiFont.h"

#include "foundation/Log.h"

#include <QByteArray>
#include <QFontDatabase>

#include <cstring>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plinkary::EmojiFont {

namespace {

struct Mapping {
    void* start = nullptr;
    std::size_t size = 0;
};

Mapping mapping;
/// Set once, before any drawing thread reads the mapping.
std::atomic<bool> installed = false;

/// The file that the system's font configuration gives for the family, the one Qt would open itself.
std::string FontFile() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family));
    // The family is asked for by its own name, so the configuration's aliases have nothing to add.
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    // Without the font, the configuration answers with whatever it has.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)) == Family &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
    }
    if (match) {
        FcPatternDestroy(match);
    }
    return file;
}

std::optional<Mapping> Map(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status = {};
    void* start = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
        start = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    close(descriptor);
    if (start == MAP_FAILED) {
        return std::nullopt;
    }
    return Mapping{start, static_cast<std::size_t>(status.st_size)};
}

std::uint32_t BigEndian(const unsigned char* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8 | at[i];
    }
    return value;
}

} // namespace

QByteArray HeadTable() {
    if (!installed.load(std::memory_order_acquire)) {
        return {};
    }
    // A font file starts with the count of its tables, then a 16-byte entry for each: tag, checksum, offset, length.
    const auto* file = static_cast<const unsigned char*>(mapping.start);
    constexpr std::size_t directory = 12;
    constexpr std::size_t entrySize = 16;
    if (mapping.size < directory) {
        return {};
    }
    const std::size_t tables = BigEndian(file + 4, 2);
    for (std::size_t i = 0; i < tables && directory + (i + 1) * entrySize <= mapping.size; ++i) {
        const unsigned char* entry = file + directory + i * entrySize;
        if (std::memcmp(entry, "head", 4) == 0) {
            const std::size_t offset = BigEndian(entry + 8, 4);
            const std::size_t length = BigEndian(entry + 12, 4);
            if (offset > mapping.size || length > mapping.size - offset) {
                return {};
            }
            return {reinterpret_cast<const char*>(file + offset), static_cast<qsizetype>(length)};
        }
    }
    return {};
}

void Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string file = FontFile();
        const std::optional<Mapping> mapped = file.empty() ? std::nullopt : Map(file);
        if (!mapped) {
            Log::Warning("The colour font's file cannot be mapped: Qt opens \"{}\" itself", Family);
            return;
        }
        const auto bytes =
            QByteArray::fromRawData(static_cast<const char*>(mapped->start), static_cast<qsizetype>(mapped->size));
        // Left mapped even then: what Qt made of it before refusing it may still read it.
        if (QFontDatabase::addApplicationFontFromData(bytes) < 0) {
            Log::Warning("Qt does not take the colour font's file {}: it opens the font itself", file);
            return;
        }
        mapping = *mapped;
        installed.store(true, std::memory_order_release);
    });
}

void LetPagesGo() {
    if (installed.load(std::memory_order_acquire)) {
        madvise(mapping.start, mapping.size, MADV_DONTNEED);
    }
}

} // namespace plinkary::EmojiFont
