#pragma once

#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "Base/downloads/DownloadTask.h"
#include "engine/core/Value.h"

/// Knows which content files are on the device, by two tables of hashes: one shipped with the app, and one of the
/// downloads that have been verified. Any thread may use it.
class DownloadedFiles {
public:
    using HashingAlgorithm = orvautils::encryption::HashingAlgorithm;

    /// Reads both tables, once. Whatever needs them earlier reads them itself.
    void load();
    void saveDownloadedFileHashes();

    /// Deletes a downloaded copy that is stale, or that the app now ships itself.
    bool isPresent(const std::string& fileName, const std::string& hash);
    void updateDownloadedFileHash(const std::string& fileName, const std::string& hash);

    static std::string calculateFileHash(std::string_view path, HashingAlgorithm algorithm);
    static bool checkFileHash(std::string_view path, std::string_view hash, HashingAlgorithm algorithm);

private:
    std::optional<std::string> getBundledFileHash(std::string_view fileName) const;
    std::optional<std::string> getDownloadedFileHash(std::string_view fileName) const;
    void removeDownloadedFileHash(const std::string& fileName);

    std::once_flag loaded_;
    mutable std::shared_mutex mutex_;
    engine::ValueMap shippedHashes_;
    engine::ValueMap downloadedHashes_;
};
