#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Base/events/ObserverEventHandler.h"
#include "engine/scene/Node.h"

/// An invisible child that waits for the downloads of what its parent shows. It goes with its parent, so its callback
/// may safely capture the parent's screen.
///
///     DownloaderNode::addDLCOptions(*this, photo.id, [this] { showSpinner(); }, [this] { showPhoto(); });
class DownloaderNode : public engine::Node, public ObserverEventHandler {
public:
    using Callback = std::function<void()>;
    using ResultCallback = std::function<void(bool success)>;

    /// With nothing missing, `onFinished` runs before this returns and `onStarted` never does. A callback without an
    /// argument is called whatever the outcome. Either may be empty.
    static void addDLCOptions(Node& parent, std::set<int> items, const Callback& onStarted, ResultCallback onFinished);
    static void addDLCOptions(Node& parent, std::set<int> items, const Callback& onStarted, Callback onFinished);
    static void addDLCOptions(Node& parent, int item, const Callback& onStarted, ResultCallback onFinished);
    static void addDLCOptions(Node& parent, int item, const Callback& onStarted, Callback onFinished);

    /// True when no download is pending on this node.
    static bool areAllItemsDownloaded(const Node& parent);

    bool init(std::set<int> items, ResultCallback onFinished);

private:
    /// True when files are missing and the node now waits for them.
    bool startDownload();
    /// Stops waiting. The downloads themselves go on.
    void cancelDownload();
    void onDownloadFinished(bool success);

    std::set<int> items_;
    ResultCallback onFinished_;
    /// The event that ends the request being waited for.
    std::optional<std::string> finishedEvent_;
};
