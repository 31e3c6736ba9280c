#pragma once

#include <string>
#include <string_view>

namespace bench {

/// The content that the build made, beside the program.
std::string contentFolder();

/// A folder of its own under the system's temporary folder, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Ends in a slash.
    const std::string& path() const { return path_; }
    void write(std::string_view name, std::string_view contents) const;

private:
    std::string path_;
};

/// What the process holds in memory now, and the most that it has held, in MiB.
double residentMiB();
double peakResidentMiB();

}  // namespace bench
