/*
 * Finds the content folder through the link to the running program, and reads the resident memory
 * from Linux's /proc/self/status.
 */
#include "bench/support/Process.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace bench {

namespace {

double statusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line counts in kB, so "VmRSS: 51200 kB" gives 50.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

std::string contentFolder() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "content").string();
}

double residentMiB() {
    return statusMiB("VmRSS:");
}

}  // namespace bench
