#pragma once

#include <optional>
#include <vector>

#include "Base/downloads/DownloadNotificationData.h"
#include "Base/downloads/DownloadTask.h"
#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"

/// The content tables, the parameters and the download lists are loaded.
inline constexpr std::string_view kNotificationProfilesLoaded = "profilesLoaded";

/// The step of loading that brings the content up to date. The game server names the files that have changed; they are
/// fetched, and then all content is read on the loading worker. Downloaded tables, parameters and download lists that
/// do not read give way to the shipped ones; any other failure reloads the game.
class ProfilesLoader : public engine::Service<ProfilesLoader>, public ObserverEventHandler {
public:
    /// Starts over, and waits for the server's list of changed files.
    void loadGameStarted();
    /// Reads the content as it is on the device, and ends in kNotificationProfilesLoaded.
    void loadProfiles();
    /// Hashes the content on the device, which is how the server learns what has changed.
    void calculateProfileHashes();

    bool areProfilesLoaded() const { return profilesLoaded_; }
    bool areProfilesReceived() const { return profilesReceived_; }

private:
    void profilesRecieved(const engine::ValueMap& profiles);
    void downloadProfiles(std::vector<DownloadFileData> files);
    void onProfilesDownloadProgress(float fraction);
    void onProfilesDownloadFinished(bool success);
    void removeDownloadObservers();
    void onLoadEnded(int load, bool success);

    bool profilesLoaded_ = false;
    bool profilesReceived_ = false;
    /// Only the latest load counts: the content of an earlier one may have been unloaded since.
    int latestLoad_ = 0;
    /// The download that is being waited for.
    std::optional<DownloadNotificationData> download_;
};
