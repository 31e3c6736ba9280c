#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Base/downloads/DownloadNotificationData.h"
#include "Base/downloads/DownloadTask.h"
#include "engine/core/Service.h"

class DownloadedFiles;
class DownloadQueue;

/// Fetches content from the asset host in the background and checks every file against its hash. Content names items
/// by id, and the DownloadsProfile knows their files. Any thread may ask; outcomes come as the events of a group.
class Downloader : public engine::Service<Downloader> {
public:
    using Group = std::optional<DownloadNotificationData>;

    Downloader();
    ~Downloader();

    /// Fetches the items' missing files and returns their number. Among equally urgent files, a lower order goes first.
    /// An empty set does nothing, and its group never finishes.
    int downloadItems(const std::set<int>& items, DownloadTask::Urgency urgency, int order, const Group& group = {});
    int downloadItem(int item, DownloadTask::Urgency urgency, int order, const Group& group = {});
    /// Fetches content tables into the profiles folder, whether they are there or not.
    void downloadProfiles(const std::vector<DownloadFileData>& files, const Group& group = {});
    void downloadProfile(const DownloadFileData& file, const Group& group = {});

    // These delete any stale copy that they come across.
    bool areItemsDownloaded(const std::set<int>& items);
    bool isItemDownloaded(int item);
    bool isItemFileDownloaded(const std::string& fileName, const std::string& hash);

    static std::string generateUrl(std::string_view fileName, std::string_view hash);

    void onGameEnteredBackground();
    void onGameEnteredForeground();
    void onGameRestarted();
    /// Queued files wait, and a running transfer is not tried again.
    void pause();
    void resume();
    /// Forgets the queued files and every group.
    void clear();

    /// True when no transfer is running or about to. What follows a transfer has by then been given to the download
    /// worker.
    bool isIdle() const;

private:
    std::unique_ptr<DownloadedFiles> files_;
    std::unique_ptr<DownloadQueue> queue_;
};
