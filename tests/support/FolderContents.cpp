/*
 * Takes a snapshot of a folder as a sorted map, and tells two snapshots apart by walking both
 * maps.
 */
#include "tests/support/FolderContents.h"

#include <filesystem>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

FolderContents readFolder(const std::string& folder) {
    FolderContents contents;
    std::error_code ignored;
    // A folder that is missing gives no entries, so the snapshot is empty and nothing throws.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (!entry.is_regular_file(ignored)) continue;
        // An unreadable file stays in the map with no bytes.
        contents[fs::relative(entry.path(), folder).string()] = engine::readFile(entry.path()).value_or("");
    }
    return contents;
}

std::string describeChanges(const FolderContents& before, const FolderContents& after) {
    std::string changes;
    for (const auto& [name, bytes] : before) {
        const auto found = after.find(name);
        if (found == after.end()) {
            changes += name + " is gone\n";
        } else if (found->second != bytes) {
            // A rewrite of equal length still shows, as 5 to 5 bytes.
            changes += name + " changed from " + std::to_string(bytes.size()) + " to " +
                       std::to_string(found->second.size()) + " bytes\n";
        }
    }
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name)) changes += name + " is new\n";
    }
    return changes;
}
