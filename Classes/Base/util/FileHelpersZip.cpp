/*
 * Adds a file to a zip archive and takes one out, using libzip. Both functions start from
 * `openArchive`, whose handle discards the archive on every early return, so changes reach the
 * disk only through a successful `zip_close`. Extraction checks the entry's declared size first,
 * reads it whole into memory with `readEntry`, and only then replaces the target file.
 */
#include <memory>
#include <optional>

#include <zip.h>

#include "Base/util/FileHelpers.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace orvautils::file {
namespace {

constexpr int kExtractionAttempts = 3;
constexpr std::size_t kChunkSize = 1024;
/// Far more than any save or chat history. A few kilobytes of archive can claim, and hold, gigabytes.
constexpr zip_uint64_t kLargestEntry = 64 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Logs the reason and returns an empty handle on failure, so callers must test it. The error
// object exists just to turn the code into text.
Archive openArchive(std::string_view path, int flags) {
    int code = 0;
    Archive archive(zip_open(std::string(path).c_str(), flags, &code), zip_discard);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        engine::logWarning("Cannot open the archive {}: {}", path, zip_error_strerror(&error));
        zip_error_fini(&error);
    }
    return archive;
}

// Gives the contents only if they are exactly as long as the archive declares and the read to the
// end succeeds.
std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& status) {
    const OpenEntry entry(zip_fopen(archive, status.name, 0), zip_fclose);
    std::string contents;
    // Equality has to pass, or the loop would stop before that last read. An entry longer than
    // declared ends it at most one chunk beyond the size.
    while (entry && contents.size() <= status.size) {
        char chunk[kChunkSize];
        const zip_int64_t count = zip_fread(entry.get(), chunk, kChunkSize);
        // Only the read that finds the end also verifies the checksum.
        if (count == 0 && contents.size() == status.size) return contents;
        // Either an error or an end that came too early.
        if (count <= 0) break;
        contents.append(chunk, count);
    }
    return std::nullopt;
}

}  // namespace

bool createZipWithFile(std::string_view path, std::string_view entryName, std::string_view archivePath) {
    Archive archive = openArchive(archivePath, ZIP_CREATE);
    if (!archive || !engine::isFile(std::string(path))) return false;

    // The zeros ask for the whole file, from its start to its end. libzip reads it only when the
    // archive is closed, so it must stay in place until then.
    zip_source_t* source = zip_source_file(archive.get(), std::string(path).c_str(), 0, 0);
    if (!source) return false;
    if (zip_file_add(archive.get(), std::string(entryName).c_str(), source, ZIP_FL_OVERWRITE) < 0) {
        // A successful add hands the source over to the archive; after a failed one it is still
        // ours to free.
        zip_source_free(source);
        return false;
    }

    // Closing writes the archive, beside the old one at first, and frees it if that succeeds.
    if (zip_close(archive.get()) < 0) return false;
    // Lets go of the pointer, or the handle would discard an archive that has already been freed.
    static_cast<void>(archive.release());
    return true;
}

bool extractFileFromZip(std::string_view archivePath, std::string_view entryName, std::string_view folder) {
    const Archive archive = openArchive(archivePath, 0);
    const std::string name(entryName);
    zip_stat_t status;
    // The order matters: `status` is filled only once `zip_stat` has succeeded. An entry of
    // exactly 64 MiB is still accepted.
    if (!archive || zip_stat(archive.get(), name.c_str(), 0, &status) < 0 || status.size > kLargestEntry) return false;
    if (status.size == 0) return true;

    // Each attempt opens the entry anew and reads it from the start; a failed write is retried as
    // well as a failed read.
    for (int attempt = 0; attempt < kExtractionAttempts; ++attempt) {
        const std::optional<std::string> contents = readEntry(archive.get(), status);
        if (contents && engine::replaceFile(std::string(folder) + name, *contents)) return true;
    }
    return false;
}

}  // namespace orvautils::file
