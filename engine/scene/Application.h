#pragma once

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/Director.h"

namespace engine {

/// The game as the phone sees it. The game derives from it; the host calls it, always on the main thread.
///
/// Leaving is `applicationWillResignActive` and then `applicationDidEnterBackground`; coming back is
/// `applicationWillEnterForeground` and then `applicationDidBecomeActive`. The director lives as long as this object.
class Application : public Service<Application> {
public:
    virtual ~Application() = default;

    /// False when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillResignActive() {}
    virtual void applicationWillTerminate() {}

    /// Ticks while the app is in the background, and returns how many tasks still need it to.
    virtual int backgroundUpdate(float /*dt*/) { return 0; }
    virtual void handleUrl(const char* /*url*/) {}
    virtual void didReceivePushNotificationToken(const std::string& /*token*/) {}
    /// Follows every frame that took any time.
    virtual void onFrameDrawn(double /*framesPerSecond*/) {}

private:
    Director director_;
};

/// The game library's entry point, which the game defines and the host calls.
std::unique_ptr<Application> createApplication();

}  // namespace engine
