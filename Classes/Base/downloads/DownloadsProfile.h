#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Service.h"
#include "engine/core/Value.h"

/// Knows which files make up each download item, for this platform and the applied language. While it is not loaded,
/// no item has any.
class DownloadsProfile : public engine::Service<DownloadsProfile> {
public:
    static constexpr const char* FILE_NAME = "downloads.json";

    /// Is given a file's name and hash, and says whether the file is missing.
    using FileHandler = std::function<bool(const std::string& fileName, const std::string& hash)>;

    DownloadsProfile();
    ~DownloadsProfile();

    /// True when the lists are in place. It fails in the background, and on a missing or unreadable file.
    bool load();
    void loadFromValueMap(const engine::ValueMap& file);
    void unload();
    /// Drops the copy in `folder` (a download) when it does not read, so that the shipped lists serve in its place and
    /// their hash is reported. True when it went.
    bool dropBrokenCopy(const std::string& folder);
    void calculateHash();

    /// Offers every file of the items to the handler, and returns whether it found one missing. Any thread may call.
    bool handleMissingItems(const std::set<int>& items, const FileHandler& handler, bool stopAtFirst = false) const;
    /// The main NPC of the counterpart group whose variants these are, by NPC key.
    static std::optional<int> getMainNPCId(const engine::ValueMap& variants);

    /// The MD5 of the file in use.
    std::string hash;

private:
    struct Lists;
    std::unique_ptr<Lists> lists_;
};
