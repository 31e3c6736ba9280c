/*
 * Decides whether a content file can be used as it stands, by comparing the wanted hash with two
 * tables in memory and, where a download has no record, with the bytes on disk. Both tables are
 * filled once and share one mutex, which each method that touches them takes for itself, so none
 * of these may be called with the lock held. Dropping a record also deletes the stored table, and
 * only a save writes it again.
 */
#include "Base/downloads/DownloadedFiles.h"

#include "Base/app/BaseApp.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "platform/bridge/FileDownloader.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;
using namespace orvautils;

namespace {

constexpr std::string_view kBundledTable = "bundledFileHashes.json";
constexpr std::string_view kHashKeySetting = "fileHashKey";
constexpr std::string_view kDefaultHashKey = "lmq";

std::string downloadedTablePath() {
    return BaseApp::get().rootPath + "downloadedFileHashes.json";
}

ValueMap readTable(std::string_view name) {
    // A missing or unparsable table gives an empty map. Without download records, copies are then
    // judged by hashing their bytes.
    if (!file::exists(name)) return {};
    return json::toValueMap(file::readAll(name)).value_or(ValueMap{});
}

void removeDownloadedFile(const std::string& fileName, const std::string& folder) {
    IosFunctions::setCustomCrashlyticsLog("Downloader verification - deleting " + fileName);
    file::remove(folder + fileName);
    // The lookup by name may have remembered the path that was just deleted, and isPresent goes on
    // to look for the shipped file under the same name.
    FileUtils::get().removeCachedEntry(fileName);
}

}  // namespace

void DownloadedFiles::load() {
    std::call_once(loaded_, [this] {
        const std::unique_lock lock(mutex_);
        shippedHashes_ = readTable(kBundledTable);
        downloadedHashes_ = readTable(downloadedTablePath());
    });
}

void DownloadedFiles::saveDownloadedFileHashes() {
    // Saving before the tables are read would overwrite the stored one with an empty map. This has
    // to precede the lock, because load takes the same mutex exclusively.
    load();
    const std::shared_lock lock(mutex_);
    file::write(downloadedTablePath(), json::fromValueMap(downloadedHashes_));
}

bool DownloadedFiles::isPresent(const std::string& fileName, const std::string& hash) {
    if (!FileDownloader::isSafeFileName(fileName)) return false;
    load();

    const std::string& folder = BaseApp::get().downloadsPath;
    const bool hasCopy = isFile(folder + fileName);

    // A name that the shipped table lacks gives no value, which equals no hash. If the app ships
    // "a1" and "a1" is wanted, a downloaded copy is redundant and goes; if "b2" is wanted, only
    // the downloaded copy can serve.
    if (getBundledFileHash(fileName) == hash) {
        if (hasCopy) {
            removeDownloadedFileHash(fileName);
            removeDownloadedFile(fileName, folder);
        }
        // The table entry alone is not enough: the name must still lead to a file once the
        // download is gone.
        return file::exists(fileName);
    }
    if (!hasCopy) return false;

    // A record spares hashing the file again. An equal one settles the matter, and a different one
    // marks the copy as stale.
    if (const std::optional<std::string> recorded = getDownloadedFileHash(fileName)) {
        if (recorded == hash) return true;
        removeDownloadedFileHash(fileName);
    } else if (checkFileHash(folder + fileName, hash, HashingAlgorithm::Md5)) {
        // Copies lose their records when the stored table was deleted and not saved again.
        // Recording the match makes the next check a mere lookup.
        updateDownloadedFileHash(fileName, hash);
        return true;
    }
    removeDownloadedFile(fileName, folder);
    return false;
}

void DownloadedFiles::updateDownloadedFileHash(const std::string& fileName, const std::string& hash) {
    // Were the tables read only after the insertion, load would replace the map and lose the new
    // record.
    load();
    // The name may so far have led to an older copy that came with the app.
    FileUtils::get().removeCachedEntry(fileName);
    const std::unique_lock lock(mutex_);
    downloadedHashes_[fileName] = hash;
}

std::string DownloadedFiles::calculateFileHash(std::string_view path, HashingAlgorithm algorithm) {
    switch (algorithm) {
        case HashingAlgorithm::Md5: return encryption::md5OfFile(path);
        case HashingAlgorithm::KeyedSha1:
            return encryption::sha1OfFile(path, Settings::get().getString(kHashKeySetting, kDefaultHashKey));
    }
    return {};
}

bool DownloadedFiles::checkFileHash(std::string_view path, std::string_view hash, HashingAlgorithm algorithm) {
    if (const std::string computed = calculateFileHash(path, algorithm); !computed.empty()) return computed == hash;
    // An empty file hashes to nothing, but a server that publishes one names the digest of no bytes. Turned down, it
    // would be fetched again at every load.
    const std::optional<std::string> bytes = readFile(std::string(path));
    // Reached only without a digest. An unreadable file, or one with content that could not be
    // hashed, is refused; a file of zero bytes goes on to be compared with the digest of nothing.
    if (!bytes || !bytes->empty()) return false;
    const std::string key = Settings::get().getString(kHashKeySetting, kDefaultHashKey);
    return hash == (algorithm == HashingAlgorithm::Md5 ? encryption::md5("") : encryption::sha1("", key));
}

std::optional<std::string> DownloadedFiles::getBundledFileHash(std::string_view fileName) const {
    const std::shared_lock lock(mutex_);
    return tryGetString(shippedHashes_, fileName);
}

std::optional<std::string> DownloadedFiles::getDownloadedFileHash(std::string_view fileName) const {
    const std::shared_lock lock(mutex_);
    return tryGetString(downloadedHashes_, fileName);
}

// The other records stay in memory, but nothing is stored until the next save. If the app ends
// before that, isPresent hashes the remaining copies again.
void DownloadedFiles::removeDownloadedFileHash(const std::string& fileName) {
    const std::unique_lock lock(mutex_);
    downloadedHashes_.erase(fileName);
    // The stored table now vouches for a file that is about to change, so it must not be read back after a crash.
    file::remove(downloadedTablePath());
}
