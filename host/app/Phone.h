#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Base/server/ServerSettings.h"
#include "engine/core/Geometry.h"
#include "engine/render/View.h"
#include "host/app/SamplePlayer.h"
#include "host/java/JavaSide.h"
#include "host/server/StandInServer.h"

namespace engine {
class Application;
}

namespace host {

struct PhoneSetup {
    /// Holds all that outlives a run: the app's files, and what the Java side and the server remember.
    std::string dataFolder;
    /// Holds "pack" and "remote".
    std::string contentFolder;
    engine::Size screenSize = engine::View::kDefaultFrameSize;
    /// Each one that is set takes the place of the stand-in's. With a server of its own the phone opens no stand-in,
    /// whose account would share the data folder with that server's; its assets then come from the asset host given, or
    /// from the built-in one.
    std::string serverUrl;
    std::string assetUrl;
    std::string caFile;
    /// With another server that is a stand-in in another process: where the app's game state is written, twice a
    /// second and as the app leaves, for that stand-in to serve at the next login, as the real server would have
    /// rebuilt it from the events.
    std::string savedGameFile;
};

/// Everything around the library: a screen, the Java side and a server, and the app's process, which it starts, sends
/// to the background and ends in the order that Android does. All but the process last from one launch to the next.
class Phone {
public:
    explicit Phone(PhoneSetup setup);
    ~Phone();

    /// Starts the app. The sample player's changes to the phone are made first, and her set-up is applied to the saved
    /// game of the first login.
    void launch(SamplePlayer player = {});
    /// One frame, or one tick of the background.
    void frame();
    /// Runs after each frame that the app made in the foreground.
    std::function<void()> afterFrame;

    void background();
    void foreground();
    /// Whether the app, in the background, is still finishing its business with the server.
    bool hasBackgroundTasks() const { return backgroundTasks_ > 0; }
    /// Ends the process without notice. To quit, go to the background first and let its tasks finish.
    void terminate();
    /// Ends the app and goes on with the same server on a phone that has never run it: its files, its settings and
    /// what its Java side remembers, its install id among them, are gone. `launch` starts it there.
    void switchToAnotherPhone();

    /// The app came through an ad campaign of that id: the attribution service reports it as it starts.
    void installFromCampaign(std::string_view campaign);
    /// A developer's build of the app: at each start of the game it makes the debug switches and puts the debug
    /// button over the HUD.
    bool developerBuild = false;

    bool isRunning() const { return app_ != nullptr; }
    bool isInBackground() const { return inBackground_; }
    bool usesStandInServer() const { return standIn_ != nullptr; }
    /// The stand-in server. A phone that plays against another server has none.
    StandInServer& server();
    /// The app's writable folder. Ends in a slash.
    std::string appFolder() const { return setup_.dataFolder + "/app/"; }

private:
    void watchSavedGame(SamplePlayer player);
    void handOverSavedGame();
    void handOver(const std::string& savedGame);
    void handOverNowAndThen();

    const PhoneSetup setup_;

public:
    engine::View view;
    JavaSide java;

private:
    std::unique_ptr<StandInServer> standIn_;
    ServerSettings serverSettings_;
    std::unique_ptr<engine::Application> app_;
    bool inBackground_ = false;
    int backgroundTasks_ = 0;
    double lastHandOver_ = 0;
};

}  // namespace host
