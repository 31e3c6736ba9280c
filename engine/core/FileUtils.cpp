/*
 * Turns relative names into full paths by trying each search path in order and the resource root
 * last. Directories are stored with a closing slash, so a path is made by simply joining two
 * strings. One mutex guards the directories and the remembered results, and whatever changes the
 * directories also empties those results, because another copy of a file may now come first.
 */
#include "engine/core/FileUtils.h"

#include <algorithm>

#include "engine/core/Files.h"

namespace engine {
namespace {

// An empty path stays empty, as a slash would turn it into the root of the file system.
std::string withSlash(std::string path) {
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

}  // namespace

FileUtils& FileUtils::get() {
    static FileUtils files;
    return files;
}

void FileUtils::mount(std::string_view resourceRoot, std::string_view writablePath) {
    std::lock_guard lock(mutex_);
    // Made absolute here, so that a later change of the working directory does not move it.
    resourceRoot_ = withSlash(absolutePath(resourceRoot));
    writablePath_ = withSlash(absolutePath(writablePath));
    searchPaths_.clear();
    fullPaths_.clear();
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard lock(mutex_);
    return resourceRoot_;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(mutex_);
    return writablePath_;
}

// Reads the resource root without locking, so the caller must hold the mutex, which cannot be
// locked twice. With the root "/pack/", "maps" becomes "/pack/maps/" and "/maps" becomes "/maps/".
std::string FileUtils::asSearchPath(std::string_view path) const {
    return withSlash(path.starts_with('/') ? std::string(path) : resourceRoot_ + std::string(path));
}

void FileUtils::addSearchPath(std::string_view path, bool front) {
    std::lock_guard lock(mutex_);
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), asSearchPath(path));
    fullPaths_.clear();
}

void FileUtils::removeSearchPath(std::string_view path) {
    std::lock_guard lock(mutex_);
    // The name is brought to its stored form first, so "maps" and "maps/" find the same entry. If
    // a path was added twice, only the first one goes.
    const auto found = std::ranges::find(searchPaths_, asSearchPath(path));
    if (found == searchPaths_.end()) return;
    searchPaths_.erase(found);
    fullPaths_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard lock(mutex_);
    searchPaths_.clear();
    for (const std::string& path : paths) searchPaths_.push_back(asSearchPath(path));
    fullPaths_.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty() || name.starts_with('/')) return std::string(name);

    std::lock_guard lock(mutex_);
    // A remembered path is returned without another look at the disk, so it can name a file that
    // has since been deleted.
    if (const auto cached = fullPaths_.find(name); cached != fullPaths_.end()) return cached->second;
    // Runs one index past the last search path; that extra turn tries the resource root.
    for (std::size_t i = 0; i <= searchPaths_.size(); ++i) {
        std::string path = (i < searchPaths_.size() ? searchPaths_[i] : resourceRoot_) + std::string(name);
        if (isFile(path)) return fullPaths_.emplace(name, std::move(path)).first->second;
    }
    // A miss is not remembered, so a file that appears later is found without clearing anything.
    return {};
}

bool FileUtils::isFileExist(std::string_view name) const {
    return isFile(fullPathForFilename(name));
}

std::optional<std::string> FileUtils::getContents(std::string_view name) const {
    return readFile(fullPathForFilename(name));
}

void FileUtils::removeCachedEntry(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (const auto cached = fullPaths_.find(name); cached != fullPaths_.end()) fullPaths_.erase(cached);
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard lock(mutex_);
    fullPaths_.clear();
}

}  // namespace engine
