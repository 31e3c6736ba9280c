#pragma once

#include <functional>

#include "engine/core/Service.h"
#include "engine/net/SocketTransport.h"

namespace engine {

/// The thread on which every WebSocket works, and the way back from it to the main thread. It must outlive the sockets.
/// When it is destroyed, it waits for their last messages to leave.
class NetworkThread : public Service<NetworkThread> {
public:
    using Job = std::function<void()>;
    /// Called on the network thread. It must have the jobs run on the main thread, in order.
    using MainThreadHook = std::function<void(Job)>;

    explicit NetworkThread(MainThreadHook runOnMainThread) : runOnMainThread_(std::move(runOnMainThread)) {}

    /// Lets whoever also sees the other ends tell exactly when nothing is under way.
    std::optional<std::vector<SocketTraffic>> getTraffic() const { return transport_.getTraffic(); }

private:
    friend class WebSocket;

    MainThreadHook runOnMainThread_;
    SocketTransport transport_;
};

}  // namespace engine
