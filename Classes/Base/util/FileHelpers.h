#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Reads look for the name along the engine's search paths and give nothing when they fail. Writes take
/// a plain path and replace the file in one step, so a write that fails leaves the old file as it was.
namespace orvautils::file {

using ByteVector = std::vector<std::byte>;

std::string getFullPath(std::string_view name);
bool exists(std::string_view name);
/// What follows the last dot.
std::string getExtension(std::string_view path);

/// For text only. With `stopWhenPaused` it gives up as soon as the app goes to the background.
std::string readAll(std::string_view name, bool stopWhenPaused = false);

/// `Bytes` is ByteVector or std::string.
template <class Bytes>
Bytes readAllBinary(std::string_view name);
ByteVector readAllBinaryToByteVector(std::string_view name);
std::string readAllBinaryToString(std::string_view name);

// Empty data is not written: it leaves the file alone.
void write(std::string_view path, std::string_view text);
void writeBinaryFromByteVector(std::string_view path, const ByteVector& bytes);
void writeBinaryFromString(std::string_view path, std::string_view bytes);

template <class Bytes>
void writeBinary(std::string_view path, const Bytes& bytes) {
    write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// Removes a file, or a directory with all that is in it.
bool remove(std::string_view path);
bool removeDirectory(std::string_view path);

/// Adds the file to the archive, which is created if need be, in place of any entry of that name.
bool createZipWithFile(std::string_view path, std::string_view entryName, std::string_view archivePath);
/// Writes the entry to `folder` + `entryName`, so the folder needs its final slash. An empty entry writes no file.
bool extractFileFromZip(std::string_view archivePath, std::string_view entryName, std::string_view folder);

/// 0, 1, ... count - 1, 0, ... on successive calls, across launches.
int getAndIncrementUserDefaultIndex(std::string_view key, int count);

}  // namespace orvautils::file
