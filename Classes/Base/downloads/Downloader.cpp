/*
 * Turns item ids and content tables into download tasks and hands them to the queue, which is also
 * paused, resumed and cleared from here as the app changes state. For items, the DownloadsProfile
 * lists the files and DownloadedFiles tells which are missing, and only those become tasks. The
 * hash tables are loaded ahead and saved on the download worker, so the destructor waits for that
 * worker before the members go.
 */
#include "Base/downloads/Downloader.h"

#include "Base/app/BaseApp.h"
#include "Base/downloads/DownloadQueue.h"
#include "Base/downloads/DownloadedFiles.h"
#include "Base/downloads/DownloadsProfile.h"
#include "Base/server/QRSDataManager.h"
#include "Base/server/ServerSettings.h"
#include "Base/threads/ThreadController.h"
#include "platform/bridge/IosFunctions.h"

using orvautils::encryption::HashingAlgorithm;

Downloader::Downloader()
    : files_(std::make_unique<DownloadedFiles>()), queue_(std::make_unique<DownloadQueue>(*files_)) {
    // The job refers to the object that files_ owns, which stays alive until the destructor has
    // waited for the worker.
    runOnThread(kDownloadWorker, [&files = *files_] { files.load(); });
}

Downloader::~Downloader() {
    // Requests that were handed to the download worker still need the queue.
    waitForThread(kDownloadWorker);
}

int Downloader::downloadItems(const std::set<int>& items, DownloadTask::Urgency urgency, int order,
                              const Group& group) {
    if (items.empty()) return 0;

    // Captures the arguments by reference, so the queue must call it before request returns and
    // must not keep it.
    const auto findMissingFiles = [&] {
        std::vector<DownloadTask> tasks;
        DownloadsProfile::get().handleMissingItems(items, [&](const std::string& fileName, const std::string& hash) {
            // The check may delete a stale copy on its way. Returning false here tells the profile
            // that the file is not missing, and no task is made.
            if (isItemFileDownloaded(fileName, hash)) return false;
            // Recording the hash after verification lets the next isPresent answer from the table
            // instead of reading the file.
            tasks.push_back({{fileName, hash, generateUrl(fileName, hash)},
                             BaseApp::get().downloadsPath,
                             HashingAlgorithm::Md5,
                             /*recordHash=*/true,
                             urgency,
                             order});
            return true;
        });
        return tasks;
    };
    return queue_->request(findMissingFiles, group);
}

int Downloader::downloadItem(int item, DownloadTask::Urgency urgency, int order, const Group& group) {
    return downloadItems({item}, urgency, order, group);
}

void Downloader::downloadProfiles(const std::vector<DownloadFileData>& files, const Group& group) {
    if (files.empty()) return;

    const auto everyFile = [&] {
        std::vector<DownloadTask> tasks;
        // No check comes first, so each table is fetched even if it is already there. The hashes
        // stay unrecorded because isPresent looks only in the downloads folder, not in this one.
        // The order is left at its default of 0.
        for (const DownloadFileData& file : files) {
            tasks.push_back({file, BaseApp::get().profilesPath, HashingAlgorithm::Md5, /*recordHash=*/false,
                             DownloadTask::Urgency::Blocking});
        }
        return tasks;
    };
    queue_->request(everyFile, group);
}

void Downloader::downloadProfile(const DownloadFileData& file, const Group& group) {
    downloadProfiles({file}, group);
}

bool Downloader::areItemsDownloaded(const std::set<int>& items) {
    const auto isMissing = [this](const std::string& fileName, const std::string& hash) {
        return !isItemFileDownloaded(fileName, hash);
    };
    // Stops at the first missing file, so stale copies further on are left for a later check.
    // Items without any listed files, as when the profile is not loaded, count as downloaded.
    return !DownloadsProfile::get().handleMissingItems(items, isMissing, /*stopAtFirst=*/true);
}

bool Downloader::isItemDownloaded(int item) {
    return areItemsDownloaded({item});
}

bool Downloader::isItemFileDownloaded(const std::string& fileName, const std::string& hash) {
    return files_->isPresent(fileName, hash);
}

std::string Downloader::generateUrl(std::string_view fileName, std::string_view hash) {
    std::string version = QRSDataManager::getWorkerVersion();
    if (version.empty()) version = IosFunctions::getBundleVersion();

    // Of the name, only the extension enters the address, as the hash identifies the content. With
    // version "7", "ann.png" and hash "9f3c" give "ts/7/9f3c.png" after the asset URL; a name
    // without a dot gives "ts/7/9f3c".
    const std::size_t dot = fileName.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? "" : fileName.substr(dot);
    return (ServerSettings::getAssetUrl() + "ts/" + version + '/').append(hash).append(extension);
}

void Downloader::onGameEnteredBackground() {
    pause();
    // New records exist only in memory until this save. Should the app be ended in the background
    // without it, the copies would have to be hashed again.
    runOnThread(kDownloadWorker, [&files = *files_] { files.saveDownloadedFileHashes(); });
}

void Downloader::onGameEnteredForeground() {
    resume();
}

void Downloader::onGameRestarted() {
    // Clearing comes first, since resuming with the old queue could start transfers that nobody
    // wants after the restart.
    clear();
    resume();
}

void Downloader::pause() {
    queue_->setRunning(false);
}

void Downloader::resume() {
    queue_->setRunning(true);
}

void Downloader::clear() {
    queue_->clear();
}

bool Downloader::isIdle() const {
    return queue_->isIdle();
}
