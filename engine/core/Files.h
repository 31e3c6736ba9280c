#pragma once

#include <optional>
#include <string>
#include <string_view>

// Files by their plain paths. To find a file of the content pack by name, see FileUtils.

namespace engine {

bool isFile(const std::string& path);
bool isDirectory(const std::string& path);
std::string absolutePath(std::string_view path);

/// Creates a folder and those above it. True when it exists afterwards.
bool createDirectory(const std::string& path);

std::optional<std::string> readFile(const std::string& path);

/// Who may read a file that `replaceFile` writes: its owner alone, as suits the game's own files, or whoever the umask
/// lets read a new file, as suits one that is written for the user, such as a screenshot.
enum class Readers { Owner, AsTheUmaskLets };

/// Gives a file new contents, all or nothing: whatever fails, and whenever the process is killed, the path holds either
/// the old file or the whole new one.
bool replaceFile(const std::string& path, std::string_view contents, Readers readers = Readers::Owner);
/// Puts the file's contents, and its name in its folder, on the disk, so that they outlast a power cut. False when the
/// system cannot say that they are there, with errno set.
bool syncToDisk(const std::string& path);
/// Removes what a `replaceFile` of that path left beside it when the process was killed halfway. For a start, when
/// nobody is writing the file.
void removeDrafts(const std::string& path);

}  // namespace engine
