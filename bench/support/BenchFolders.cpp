/*
 * Finds the content beside the running program, reads the process's memory use from Linux's /proc,
 * and keeps a temporary folder for as long as its ScratchFolder lives: the constructor makes it,
 * `write` fills it and the destructor deletes it.
 */
#include "bench/support/BenchFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bench {

namespace {

double statusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // These lines count in kB, so "VmRSS: 20480 kB" gives 20: stod skips the spaces and stops
        // at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

std::string contentFolder() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "content").string();
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "lumiq-bench-XXXXXX").string();
    // mkdtemp writes the new name over the X's in place, so `pattern` holds the real folder
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder in " + pattern);
    path_ = pattern + '/';
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports a failed deletion there, since a destructor must not
    // throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchFolder::write(std::string_view name, std::string_view contents) const {
    const fs::path file = path_ + std::string(name);
    // A name may hold folders of its own, such as "a/b.txt", and ofstream would not make them.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

double residentMiB() {
    return statusMiB("VmRSS:");
}

double peakResidentMiB() {
    return statusMiB("VmHWM:");
}

}  // namespace bench
