#pragma once

#include <map>
#include <string>

/// Every file below a folder, by its path relative to the folder, with its bytes.
using FolderContents = std::map<std::string, std::string>;

FolderContents readFolder(const std::string& folder);

/// A line for each file that was added, removed or changed, or nothing when the two are the same.
std::string describeChanges(const FolderContents& before, const FolderContents& after);
