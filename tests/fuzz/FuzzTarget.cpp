/*
 * Keeps a table of fuzz targets' names and factories, which LUMIQ_FUZZ_TARGET fills during static
 * initialization and lookups read to make a fresh target on each call.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace {

// The local static is built on first use, so a registration from another file finds it ready,
// whatever order the static initializers run in.
std::vector<std::pair<std::string, FuzzTargetFactory>>& registry() {
    static std::vector<std::pair<std::string, FuzzTargetFactory>> targets;
    return targets;
}

}  // namespace

const std::vector<std::pair<std::string, FuzzTargetFactory>>& fuzzTargets() {
    return registry();
}

bool registerFuzzTarget(std::string name, FuzzTargetFactory factory) {
    registry().emplace_back(std::move(name), factory);
    return true;
}

std::unique_ptr<FuzzTarget> makeFuzzTarget(std::string_view name) {
    const auto found = std::ranges::find(registry(), name, &std::pair<std::string, FuzzTargetFactory>::first);
    return found == registry().end() ? nullptr : found->second();
}

void silenceLog() {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    // Directory iteration has no set order, so sorting keeps it the same between runs.
    std::ranges::sort(files);
    return files;
}
