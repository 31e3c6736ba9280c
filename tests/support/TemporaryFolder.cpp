/*
 * Creates a uniquely named folder, writes files into it and removes it all at the end.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "lumiq-XXXXXX") {
    // mkdtemp replaces the Xs in place and needs them last, so the slash is added afterwards.
    if (!::mkdtemp(path_.data())) engine::logFatal("Could not create {}", path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view contents) const {
    const std::string file = *this / name;
    engine::createDirectory(std::filesystem::path(file).parent_path());
    if (!engine::replaceFile(file, contents)) engine::logFatal("Could not write {}", file);
    return file;
}
