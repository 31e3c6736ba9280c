#pragma once

#include <string>
#include <string_view>

/// An empty folder that is deleted, with all that it holds, when the test is over.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends in a slash.
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + std::string(name); }

    /// Writes a file, and the folders above it. Returns its path.
    std::string write(std::string_view name, std::string_view contents) const;

private:
    std::string path_;
};
