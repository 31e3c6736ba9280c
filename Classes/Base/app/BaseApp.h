#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Value.h"

namespace engine {
class EventListenerCustom;
}

/// What the ground floor needs of the application: its folders, the parsed layouts, and who listens to what. GameApp
/// is the real one, and a test that needs no more than this constructs it alone. The director must outlive it.
class BaseApp : public engine::Service<BaseApp> {
public:
    /// Lays the folders out under the engine's writable path, without creating them.
    BaseApp();
    ~BaseApp();

    // Each ends in a slash.
    const std::string rootPath;
    const std::string qrsPath = rootPath + "qrs/";  ///< The game-server client's caches.
    const std::string tmpPath = rootPath + "tmp/";
    const std::string downloadsPath = rootPath + "downloads/";
    const std::string profilesPath = rootPath + "profiles/";  ///< Downloaded content tables.
    const std::string chatMessagesPath = rootPath + "chatMessages/";
    const std::string playerAvatarPath = rootPath + "playerAvatar/";

    /// Parsed layouts by file name.
    std::map<std::string, std::shared_ptr<const engine::ValueMap>, std::less<>> layoutCache;

    /// From the moment that the game exits for the background until the app is active again.
    bool isInBackground = false;
    /// Set while a native overlay has paused the activity, so that leaving and coming back neither exits nor reloads.
    bool blockGLResume = false;

    // The listeners of each observer, which the engine's dispatcher owns. Whoever takes one out of here removes it
    // from the dispatcher.
    void addListenerForTarget(const void* target, engine::EventListenerCustom* listener);
    bool listenerExists(const void* target, std::string_view eventName) const;
    engine::EventListenerCustom* getAndRemoveListenerForTarget(const void* target, std::string_view eventName);
    std::vector<engine::EventListenerCustom*> getAndRemoveAllListenersForTarget(const void* target);

private:
    using Listeners = std::multimap<const void*, engine::EventListenerCustom*>;

    Listeners::const_iterator findListener(const void* target, std::string_view eventName) const;

    Listeners listenersByTarget_;
};
