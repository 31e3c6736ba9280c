#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Base/app/BaseApp.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/scene/Application.h"
#include "shell/state/GameStateOwner.h"

struct DebugSettings;
class GameScene;
class LoadingScene;
namespace engine {
class Scene;
}
enum class MenuOpenCause;

/// The application. It owns the long-lived services and the two scenes, and leads the game through its life:
///
///     launch -> loading -> game -> background -> game (after a short stay), or loading (after a long one)
///
/// Everything that it owns is reached through its own `get`, so few sources need this header. Main thread only.
class GameApp : public engine::Application, public BaseApp, public GameStateOwner {
public:
    static GameApp& get() { return static_cast<GameApp&>(Application::get()); }
    static bool exists() { return Application::exists(); }

    // What the Java activity has reported, perhaps before the application existed.
    static inline bool onCreateCalled = false;
    static inline bool onResumeCalled = false;
    static inline std::string pushRegistrationId;

    GameApp();
    ~GameApp() override;

    // Launching, loading and starting (GameApp.cpp, GameAppStartUp.cpp)

    bool applicationDidFinishLaunching() override;
    /// Goes back to the loading scene and logs in anew. The game scene and the GameState are gone when it returns.
    void reloadGame();
    /// Goes on with a reload that waited for a marketing creative to close.
    void continueLoadingGame();
    /// Reloads with nothing of the old account's UI state.
    void restoreSaveGame();
    void resetQRSManager();
    /// A running game's screens leave first, for they hold pieces of its state and call into them as they go. A reload
    /// comes next, as with a reset or an account's deletion, to bring the loading scene.
    void createGameStates() override;

    // Leaving and coming back (GameAppLifeCycle.cpp)

    void applicationWillResignActive() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() override;
    void applicationWillTerminate() override;
    int backgroundUpdate(float dt) override;
    void didReceivePushNotificationToken(const std::string& token) override;
    void onFrameDrawn(double framesPerSecond) override;
    /// The end of a soft reload: the server's time is known again.
    void onQRSServerTimeReceived();
    /// True while something covers the game that the player will come back from: an ad, a survey, a native dialog.
    bool isThirdPartyOrSystemOverlayShowing() const;
    bool isGlReady() const;

    // Notifications and deep links (navigation/GameAppNavigation.cpp)

    /// Opens a menu by the name that the server and notifications know it by. False for an unknown name.
    bool openMenu(std::string_view name, MenuOpenCause cause);

    void setFirstConnectionTimestamp(double serverTime) { firstConnectionTimestamp_ = serverTime; }
    /// Null unless a developer build or a test has made one.
    DebugSettings* getDebugSettings() const { return debugSettings.get(); }

    /// The developers' switches. Nothing in the game creates them.
    std::unique_ptr<DebugSettings> debugSettings;

    /// From the start of the game until the next loading scene.
    bool gameStarted = false;
    bool saveRestored = false;
    /// The server has deleted the account, so a reload ends in an alert and loads nothing.
    bool accountDeleted = false;
    int numberOfFilesDownloadedOnStart = 0;

private:
    struct Services;

    void installEngineHooks();
    void setSearchPaths();
    void createFolders();
    void initSupport();
    void startLoadingScene(const std::function<void()>& start);
    void leaveGameScene(engine::Scene* next);
    void startGame();
    void refreshControllers(double serverTime);
    void sendAnalyticsGameStartedEvent(double serverTime, std::string_view category);
    void fadeOutLoadingScene();

    void loadingFailedCheck();
    void updateFanGiftsAndStory();
    void exitGame();
    bool shouldReloadGame() const;
    void softReloadGame();

    void openInitialMenu();

    std::unique_ptr<Services> services_;
    engine::AutoManagedPtr<LoadingScene> loadingScene_;
    engine::AutoManagedPtr<GameScene> gameScene_;

    std::string lastPushToken_;
    double firstConnectionTimestamp_ = 0;
    int frameCount_ = 0;
    double averageFps_ = 0;
};
