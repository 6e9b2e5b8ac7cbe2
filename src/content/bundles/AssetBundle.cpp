/*
 * Writes and reads bundles as zip archives held wholly in memory, through libzip. Packing builds
 * an archive over an empty buffer source, closes it and reads the finished bytes back; opening
 * lays a read-only archive over bytes that the bundle owns. Failures while packing throw, while
 * opening and reading answer with null or nothing. Much of the order below follows from libzip's
 * ownership rules: it borrows buffers, and takes over sources and archives only when a call
 * succeeds.
 */
#include "content/bundles/AssetBundle.h"

#include "foundation/text/Strings.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace plinkary {
namespace {

/// An archive states its own sizes, and a downloaded one may lie.
constexpr zip_uint64_t largestAsset = 64 << 20;
/// 1 January 1980, the earliest date that the format can hold.
constexpr zip_uint16_t fixedDate = (1 << 5) | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The 0 tells libzip not to free the buffer. It makes no copy either, so the bytes must outlive
// the source and any archive that uses it.
Source SourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// A successful open takes over one reference to the source. Keeping another lets the caller's
// Source release its own as usual, and lets Pack read the output after the archive is closed.
zip_t* OpenArchive(const Source& source, int flags) {
    zip_t* const archive = zip_open_from_source(source.get(), flags, nullptr);
    if (archive) {
        zip_source_keep(source.get());
    }
    return archive;
}

void Check(bool succeeded, const std::string& subject) {
    if (!succeeded) {
        throw std::runtime_error("Cannot pack " + subject);
    }
}

void AddFile(zip_t* archive, const std::string& fileName, std::string_view bytes) {
    Source source = SourceOver(bytes);
    const zip_int64_t index = zip_file_add(archive, fileName.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0, fileName);
    // The archive owns the source once the file is added. Releasing before the check would leak it
    // on failure, and not releasing would free it twice.
    std::ignore = source.release();
    // Without a fixed time the entry would carry the time of packing, and equal content would give
    // different bytes.
    Check(zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, fixedDate, 0) == 0, fileName);
}

std::string ReadAll(const Source& source, const std::string& subject) {
    zip_stat_t stat;
    Check(zip_source_stat(source.get(), &stat) == 0 && zip_source_open(source.get()) == 0, subject);
    std::string bytes(stat.size, '\0');
    const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    // A failed read returns -1, so this one comparison catches errors and short reads alike.
    Check(count == std::ssize(bytes), subject);
    return bytes;
}

} // namespace

std::string AssetBundle::Pack(const std::string& name, const Contents& files) {
    const Source output = SourceOver({});
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenArchive(output, ZIP_TRUNCATE), zip_discard);
    Check(archive && !files.empty(), name);
    Check(zip_set_archive_comment(archive.get(), name.data(), static_cast<zip_uint16_t>(name.size())) == 0, name);
    // The map goes by file name in sorted order, so the order of entries does not depend on how
    // the contents were put together.
    for (const auto& [fileName, bytes] : files) {
        AddFile(archive.get(), fileName, bytes);
    }
    // The files' bytes are read only now, so they must stay alive until here. A successful close
    // frees the archive, hence the release below; after a failed one the archive still exists and
    // zip_discard frees it.
    Check(zip_close(archive.get()) == 0, name);
    std::ignore = archive.release();
    return ReadAll(output, name);
}

AssetBundlePtr AssetBundle::Open(std::string_view name, std::string bytes) {
    // The bytes move into the bundle first, because the archive goes on reading from that very
    // buffer.
    AssetBundlePtr bundle(new AssetBundle(name, std::move(bytes)));
    zip_t* const archive = OpenArchive(SourceOver(bundle->_bytes), ZIP_RDONLY | ZIP_CHECKCONS);
    if (!archive) {
        return nullptr;
    }
    bundle->_archive.reset(archive, zip_discard);

    const char* const comment = zip_get_archive_comment(archive, nullptr, 0);
    if (name.empty() || !comment || comment != name) {
        return nullptr;
    }
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* const fileName = zip_get_name(archive, index, 0);
        // Every entry gets a place, even one without a name, because Read uses the position in
        // this list as the index in the archive. "icons/coin.png" is listed as "coin".
        bundle->_assetNames.push_back(std::filesystem::path(fileName ? fileName : "").stem());
    }
    return bundle;
}

bool AssetBundle::Has(std::string_view assetName) const {
    return std::ranges::any_of(_assetNames, [&](const std::string& name) { return EqualsNoCase(name, assetName); });
}

// Unload empties the bytes, so an unloaded bundle has nothing to open a second time.
std::shared_ptr<AssetBundle> AssetBundle::Copy() const {
    return IsLoaded() ? Open(_name, _bytes) : nullptr;
}

std::optional<RawAsset> AssetBundle::Read(std::string_view assetName) const {
    const auto found =
        std::ranges::find_if(_assetNames, [&](const std::string& name) { return EqualsNoCase(name, assetName); });
    const auto index = static_cast<zip_uint64_t>(found - _assetNames.begin());
    zip_stat_t stat;
    // The order matters: an unlisted name, or any name after Unload, stops at the first test,
    // before the archive is touched. The size is tested before memory is set aside for it; exactly
    // 64 MiB still passes.
    if (found == _assetNames.end() || zip_stat_index(_archive.get(), index, 0, &stat) != 0 ||
        stat.size > largestAsset) {
        return std::nullopt;
    }

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), index, 0),
                                                                  zip_fclose);
    std::string bytes(stat.size, '\0');
    // The checksum is compared only by a read that meets the end.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        return std::nullopt;
    }
    // The name is given in the bundle's own spelling, which lets a caller tell an exact match from
    // one that differs in case.
    return RawAsset{*found, std::move(bytes)};
}

void AssetBundle::Unload() {
    // The archive reads from the bytes, so it goes first. Swapping with an empty string gives the
    // memory back, which clear() need not do.
    _assetNames.clear();
    _archive.reset();
    std::string().swap(_bytes);
}

} // namespace plinkary
