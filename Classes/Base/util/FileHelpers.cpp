/*
 * Finds, reads, writes and removes whole files. Names are resolved by `getFullPath`, and a result
 * inside the package is left to the engine, while `exists` and `readAll` go to the file system for
 * the rest. The binary reads all end in `readAllBinaryToString`, and the writes in `write`, which
 * hands the data to the engine's `replaceFile`. The only state is the counter that
 * `getAndIncrementUserDefaultIndex` keeps in the settings.
 */
#include "Base/util/FileHelpers.h"

#include <filesystem>
#include <fstream>

#include "Base/util/EnginePaused.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace orvautils::file {
namespace {

constexpr std::size_t kChunkSize = 16 * 1024;

/// Files inside the app's package are not in the file system; only the engine can read them.
bool isInPackage(std::string_view fullPath) {
    return fullPath.starts_with("assets/");
}

}  // namespace

std::string getFullPath(std::string_view name) {
    return FileUtils::get().fullPathForFilename(name);
}

bool exists(std::string_view name) {
    const std::string path = getFullPath(name);
    std::error_code ignored;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // absent.
    return isInPackage(path) ? FileUtils::get().isFileExist(name) : fs::exists(path, ignored);
}

// "save.tar.gz" gives "gz", and a path without a dot gives an empty string.
std::string getExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == path.npos ? std::string() : std::string(path.substr(dot + 1));
}

std::string readAll(std::string_view name, bool stopWhenPaused) {
    const std::string path = getFullPath(name);
    if (isInPackage(path)) return readAllBinaryToString(name);

    std::string text;
    std::ifstream in(path, std::ios::binary);
    // The last read usually comes up short and fails, yet `gcount` still reports its bytes; the
    // read after it gets 0 and ends the loop.
    for (char bytes[kChunkSize]; in.read(bytes, kChunkSize).gcount() > 0;) {
        const std::string_view chunk(bytes, in.gcount());
        // A zero byte drops the rest of its chunk, so binary data has to go through the
        // `readAllBinary` functions.
        text += chunk.substr(0, chunk.find('\0'));
        // Checked after each chunk. What was read so far is thrown away, so the caller never gets
        // half a text.
        if (stopWhenPaused && isEnginePaused()) return {};
    }
    // Tests `bad` and not `fail`, because reaching the end of the file also sets the fail bit.
    return in.bad() ? std::string() : text;
}

template <class Bytes>
Bytes readAllBinary(std::string_view name) {
    const std::string contents = readAllBinaryToString(name);
    const auto* first = reinterpret_cast<const typename Bytes::value_type*>(contents.data());
    return Bytes(first, first + contents.size());
}

// The template's body is in this file, so other files can link only to the types instantiated
// here. A new type needs its own line.
template ByteVector readAllBinary(std::string_view name);
template std::string readAllBinary(std::string_view name);

ByteVector readAllBinaryToByteVector(std::string_view name) {
    return readAllBinary<ByteVector>(name);
}

std::string readAllBinaryToString(std::string_view name) {
    return FileUtils::get().getContents(name).value_or("");
}

void write(std::string_view path, std::string_view text) {
    if (!path.empty() && !text.empty()) engine::replaceFile(std::string(path), text);
}

void writeBinaryFromByteVector(std::string_view path, const ByteVector& bytes) {
    writeBinary(path, bytes);
}

void writeBinaryFromString(std::string_view path, std::string_view bytes) {
    writeBinary(path, bytes);
}

bool remove(std::string_view path) {
    std::error_code error;
    // Both tests are needed: a missing path gives 0 without an error, while a failure gives the
    // largest unsigned value, which is also above 0.
    return fs::remove_all(path, error) > 0 && !error;
}

// Leaves a plain file alone, which `remove` would delete.
bool removeDirectory(std::string_view path) {
    return engine::isDirectory(std::string(path)) && remove(path);
}

int getAndIncrementUserDefaultIndex(std::string_view key, int count) {
    engine::Settings& settings = engine::Settings::get();
    const std::int64_t stored = settings.getInt(key);
    // The wrap happens on reading: with a count of 3, a stored 3 gives 0 and stores 1. It also
    // brings an index back into range after the count has shrunk. A count of 0 skips the division
    // and the index just grows.
    const std::int64_t index = count == 0 ? stored : stored % count;
    settings.setInt(key, static_cast<int>(index + 1));
    return static_cast<int>(index);
}

}  // namespace orvautils::file
