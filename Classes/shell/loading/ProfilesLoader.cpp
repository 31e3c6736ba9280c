#include "shell/loading/ProfilesLoader.h"

#include "Base/app/BaseApp.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/downloads/Downloader.h"
#include "Base/downloads/DownloadsProfile.h"
#include "Base/server/QRSNotifications.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/FileUtils.h"
#include "shell/app/GameApp.h"
#include "shell/loading/LoadingScene.h"

using namespace engine;

namespace {

constexpr float kProgressDownloading = 15;
constexpr float kProgressLoading = 25;

/// The name comes from the server and becomes a path, so it must not lead out of the profiles folder.
bool isPlainName(std::string_view name) {
    return name.find_first_of(std::string_view("/\\\0", 3)) == name.npos && name.find("..") == name.npos;
}

/// Drops the old version of a content file, from memory and from the device, and records the new one's hash.
void makeWayFor(std::string_view name, const DownloadFileData& file) {
    if (file.fileName == DownloadsProfile::FILE_NAME) {
        DownloadsProfile::get().unload();
        DownloadsProfile::get().hash = file.hash;
    } else if (name.starts_with(Parameters::kMainFile)) {
        Parameters::get().unload(name);
        Parameters::get().setParametersHash(name, file.hash);
    } else {
        GameProfile::get().unload(name);
        GameProfile::get().setProfileHash(name, file.hash);
    }
    orvautils::file::remove(BaseApp::get().profilesPath + file.fileName);
    FileUtils::get().removeCachedEntry(file.fileName);
}

/// Content that the server published broken would fail every load; the game goes on with its own copy of it.
bool dropBrokenDownloads() {
    const std::string& folder = BaseApp::get().profilesPath;
    const bool tables = GameProfile::get().dropBrokenCopies(folder);
    const bool parameters = Parameters::get().dropBrokenCopies(folder);
    return DownloadsProfile::get().dropBrokenCopy(folder) || tables || parameters;
}

}  // namespace

void ProfilesLoader::loadGameStarted() {
    profilesLoaded_ = profilesReceived_ = false;
    ++latestLoad_;
    download_.reset();
    removeAllObservers();
    addObserver(kNotificationQRSProfilesReceived, &ProfilesLoader::profilesRecieved);
}

void ProfilesLoader::calculateProfileHashes() {
    GameProfile::get().calculateProfileHashes();
    Parameters::get().calculateParametersHashes();
    DownloadsProfile::get().calculateHash();
}

void ProfilesLoader::profilesRecieved(const ValueMap& profiles) {
    profilesReceived_ = true;
    removeObserver(kNotificationQRSProfilesReceived);

    // When the saved game came first, the loading worker may be reading the very tables that are about to go.
    waitForThread(kLoadingWorker);
    profilesLoaded_ = false;
    ++latestLoad_;

    std::vector<DownloadFileData> files;
    for (const auto& [name, entry] : profiles) {
        const ValueMap& source = entry.asValueMap();
        DownloadFileData file{name + ".json", stringForKey(source, "hash"), stringForKey(source, "url")};
        if (file.url.empty() || !isPlainName(name)) continue;
        makeWayFor(name, file);
        files.push_back(std::move(file));
    }
    GameProfile::get().calculateCombinedHash();

    if (files.empty()) return loadProfiles();
    LoadingScene::setProgress(kProgressDownloading);
    downloadProfiles(std::move(files));
}

void ProfilesLoader::downloadProfiles(std::vector<DownloadFileData> files) {
    download_ = DownloadNotificationData::withProgress();
    addObserver(download_->progressEvent(), &ProfilesLoader::onProfilesDownloadProgress);
    addObserver(download_->finishedEvent(), &ProfilesLoader::onProfilesDownloadFinished);

    GameApp::get().numberOfFilesDownloadedOnStart += static_cast<int>(files.size());
    runOnThread(kDownloadWorker,
                [files = std::move(files), group = download_] { Downloader::get().downloadProfiles(files, group); });
}

void ProfilesLoader::onProfilesDownloadProgress(float fraction) {
    LoadingScene::setProgress(kProgressDownloading + (kProgressLoading - kProgressDownloading) * fraction);
}

void ProfilesLoader::onProfilesDownloadFinished(bool success) {
    removeDownloadObservers();
    if (!success) return GameApp::get().reloadGame();
    loadProfiles();
}

void ProfilesLoader::removeDownloadObservers() {
    if (!download_) return;
    removeObserver(download_->progressEvent());
    removeObserver(download_->finishedEvent());
    download_.reset();
}

void ProfilesLoader::loadProfiles() {
    LoadingScene::setProgress(kProgressLoading);
    FileUtils::get().purgeCachedEntries();

    runOnThread(kLoadingWorker, [this, load = ++latestLoad_] {
        // Reading gives up while the app is in the background. Coming back usually loads the game again, which
        // drops the failure before it is seen; but not behind a native dialog, and then the failure reloads it.
        const bool success =
            GameProfile::get().loadAll() && Parameters::get().loadAll() && DownloadsProfile::get().load();
        runOnGLThread([this, load, success] { onLoadEnded(load, success); });
    });
}

void ProfilesLoader::onLoadEnded(int load, bool success) {
    if (load != latestLoad_) return;
    if (!success && dropBrokenDownloads()) return loadProfiles();
    if (!success) return GameApp::get().reloadGame();
    profilesLoaded_ = true;
    postNotification(kNotificationProfilesLoaded);
}
