#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds files by name. A relative name is looked for in each search path in turn, and last in the resource root, where
/// the content pack lies. What was found is remembered. Any thread may use it.
class FileUtils {
public:
    static FileUtils& get();

    /// Says where the content pack and the app's own files are, and forgets all search paths.
    void mount(std::string_view resourceRoot, std::string_view writablePath);
    /// Both end in a slash.
    std::string getResourceRoot() const;
    std::string getWritablePath() const;

    // A relative search path lies under the resource root.
    void addSearchPath(std::string_view path, bool front = false);
    void removeSearchPath(std::string_view path);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    /// Empty when no search path holds the file. An absolute path comes back as it is.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;
    /// The whole file, or nothing when it cannot be found or read.
    std::optional<std::string> getContents(std::string_view name) const;

    /// Forgets where a name was found, so that a newly downloaded copy is seen.
    void removeCachedEntry(std::string_view name);
    void purgeCachedEntries();

private:
    std::string asSearchPath(std::string_view path) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    mutable std::map<std::string, std::string, std::less<>> fullPaths_;
};

}  // namespace engine
