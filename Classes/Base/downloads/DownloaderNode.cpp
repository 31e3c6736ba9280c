/*
 * Ties a download request to the scene: while files are missing, a named child waits for the
 * finished event of its group, then detaches itself and reports the outcome. Losing focus ends
 * only the wait; on return the node makes a new request, which covers just what is still missing.
 * At most one finished event is observed at a time, and finishedEvent_ holds its name.
 */
#include "Base/downloads/DownloaderNode.h"

#include "Base/downloads/Downloader.h"
#include "Base/events/SystemEvents.h"

using namespace engine;

namespace {

constexpr std::string_view kNodeName = "DownloaderNode";

}  // namespace

void DownloaderNode::addDLCOptions(Node& parent, std::set<int> items, const Callback& onStarted,
                                   ResultCallback onFinished) {
    const auto node = makeManaged<DownloaderNode>();
    node->init(std::move(items), std::move(onFinished));
    // On false, onFinished has already run, so there is nothing to announce or attach.
    if (!node->startDownload()) return;
    if (onStarted) onStarted();
    parent.addChild(node);
}

void DownloaderNode::addDLCOptions(Node& parent, std::set<int> items, const Callback& onStarted, Callback onFinished) {
    addDLCOptions(parent, std::move(items), onStarted, [onFinished = std::move(onFinished)](bool /*success*/) {
        if (onFinished) onFinished();
    });
}

void DownloaderNode::addDLCOptions(Node& parent, int item, const Callback& onStarted, ResultCallback onFinished) {
    addDLCOptions(parent, std::set{item}, onStarted, std::move(onFinished));
}

void DownloaderNode::addDLCOptions(Node& parent, int item, const Callback& onStarted, Callback onFinished) {
    addDLCOptions(parent, std::set{item}, onStarted, std::move(onFinished));
}

bool DownloaderNode::areAllItemsDownloaded(const Node& parent) {
    // A node removes itself when it finishes, so the absence of the name means that nothing is
    // pending.
    return !parent.getChildByName(kNodeName);
}

bool DownloaderNode::init(std::set<int> items, ResultCallback onFinished) {
    setName(kNodeName);
    items_ = std::move(items);
    onFinished_ = std::move(onFinished);

    addObserver(kNotificationAppLostFocus, &DownloaderNode::cancelDownload);
    addObserver(kNotificationAppWillEnterForeground, &DownloaderNode::startDownload);
    // Focus can go and come back without the app ever leaving the foreground.
    addObserver(kNotificationAppGainedFocus, [this] {
        // On a return from the background, the foreground event has already started a request and
        // set finishedEvent_, so this does not make a second one. After a mere loss of focus the
        // field is empty, and the request is made here.
        if (!finishedEvent_) startDownload();
    });
    return true;
}

bool DownloaderNode::startDownload() {
    // Lets go of the former group's event, so that only the end of the new request counts.
    cancelDownload();
    const auto group = DownloadNotificationData::finishOnly();
    if (Downloader::get().downloadItems(items_, DownloadTask::Urgency::Screen, 0, group) == 0) {
        // Nothing missing counts as success. This also happens on a restart, when the downloads
        // were completed while the node was not waiting.
        onDownloadFinished(true);
        return false;
    }
    finishedEvent_ = group.finishedEvent();
    addObserver(*finishedEvent_, &DownloaderNode::onDownloadFinished);
    return true;
}

void DownloaderNode::cancelDownload() {
    // The exchange empties the field, so cancelling again does nothing.
    if (const auto event = std::exchange(finishedEvent_, std::nullopt)) removeObserver(*event);
}

void DownloaderNode::onDownloadFinished(bool success) {
    // The callback moves to a local because leaving the parent may destroy this node. No member
    // may be used after removeFromParent, and the callback runs last, when the node is no longer
    // found as pending.
    const ResultCallback onFinished = std::exchange(onFinished_, nullptr);
    removeAllObservers();
    removeFromParent();
    if (onFinished) onFinished(success);
}
