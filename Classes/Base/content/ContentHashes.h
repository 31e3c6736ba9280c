#pragma once

#include <map>
#include <string>
#include <string_view>

/// The MD5 of each content file by its name, which the game server compares with its own.
using ContentHashes = std::map<std::string, std::string>;

/// The MD5 of the copy of `name`.json that the search paths lead to.
std::string hashOfContentFile(std::string_view name);

/// All the hashes folded into one decimal number. It is reported to the server, so it is the same on every platform.
std::string combineHashes(const ContentHashes& hashes);

/// Deletes the downloaded copy of `fileName` in `folder` when `reads` refuses its text, so that the shipped file serves
/// in its place. Such a copy still matches the hash that the server names, so loading anew would fetch nothing and fail
/// again. True when it went.
bool dropCopyThatDoesNotRead(const std::string& folder, std::string_view fileName,
                             bool (*reads)(std::string_view text));
