/*
 * Brings the application up and takes it down. Launching sets the file paths, builds the services,
 * connects the engine to them through hooks, and then shows the loading scene, whose start
 * callback sets the loader going. The destructor goes the other way: workers first, then scenes,
 * then game states, and the services last. Code elsewhere reaches the services through their own
 * accessors, so services_ has to outlive whatever may still call them.
 */
#include "shell/app/GameApp.h"

#include <optional>

#include "Base/alerts/NativeAlertHandler.h"
#include "Base/content/GameProfile.h"
#include "Base/content/ItemProfile.h"
#include "Base/content/Parameters.h"
#include "Base/downloads/Downloader.h"
#include "Base/downloads/DownloadsProfile.h"
#include "Base/localization/LocalizationController.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSManager.h"
#include "Base/skeleton/AtlasCache.h"
#include "Base/threads/BackgroundTaskController.h"
#include "Base/threads/ThreadController.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/jni/JniHelper.h"
#include "engine/net/NetworkThread.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/sound/WwiseWrapper.h"
#include "platform/support/EngineKeyValueStore.h"
#include "platform/support/SupportController.h"
#include "platform/support/jni/Environment.h"
#include "settings/debug/DebugSettings.h"
#include "settings/restore/RestoreSaveController.h"
#include "shell/loading/Loader.h"
#include "shell/state/SaveGameController.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

namespace {

constexpr float kFrameInterval = 1.f / 60;

// Moves web socket callbacks from the network thread to the GL thread. The tag lets
// GameApp::backgroundUpdate run these jobs alone while no frames are drawn.
void postWebSocketCallback(Job callback) {
    runOnGLThread(std::move(callback), kWebSocketTag);
}

}  // namespace

/// Each may use those above it, when it is constructed and when it is destroyed.
struct GameApp::Services {
    ThreadController threadController;
    NetworkThread networkThread{postWebSocketCallback};
    Downloader downloader;
    GameProfile gameProfile;
    Parameters parameters;
    SaveGameController saveGameController;
    RestoreSaveController restoreSaveController;
    InAppPurchaseManager inAppPurchaseManager;
    BackgroundTaskController backgroundTaskController;
    DownloadsProfile downloadsProfile;
    Loader loader;
    LocalizationController localizationController;
    AutoManagedPtr<WwiseWrapper> wwiseWrapper = makeManaged<WwiseWrapper>();
    NativeAlertHandler nativeAlertHandler;
    AtlasCache atlasCache;
    // Optional because it starts later than the rest, at the end of the launch, and because
    // resetQRSManager replaces it in place. As the last member it is destroyed first.
    std::optional<QRSManager> qrsManager;
};

std::unique_ptr<Application> engine::createApplication() {
    return std::make_unique<GameApp>();
}

GameApp::GameApp() = default;

DebugSettings* DebugSettings::get() {
    // Null before the application exists as well, so callers have one pointer to check.
    return GameApp::exists() ? GameApp::get().getDebugSettings() : nullptr;
}

GameApp::~GameApp() {
    // Without services the launch never ran, and there is nothing to take apart.
    if (!services_) return;
    ThreadController& threads = services_->threadController;
    // Queued jobs are dropped, then the workers are stopped and waited for, so that none of them
    // runs while the scenes and states below are released. The second clear further down drops
    // what was queued in the meantime.
    threads.clear();
    threads.stop();
    threads.wait();

    // Screens use the game state, and the game state uses the services.
    Director& director = Director::get();
    director.end();
    // No later frame will come, so one turn of the loop is run by hand after end(), before the
    // scenes are let go.
    director.mainLoop();
    loadingScene_.reset();
    gameScene_.reset();
    threads.clear();
    // Drained on both sides of releaseGameStates: first for objects left by the screens, which may
    // still use the state, then for those that the states leave behind.
    AutoreleasePool::get().clear();
    releaseGameStates();
    AutoreleasePool::get().clear();
    // The hooks and the price function lead into the services, so they are cut before the services
    // go.
    director.hooks = {};
    ItemProfile::discountedPrice = nullptr;
    services_.reset();
}

bool GameApp::applicationDidFinishLaunching() {
    isInBackground = false;
    Director::get().setAnimationInterval(kFrameInterval);

    // Before the services, since the downloader at once reads its files on a worker.
    setSearchPaths();
    createFolders();
    services_ = std::make_unique<Services>();
    installEngineHooks();
    ItemProfile::discountedPrice = &FrenzyOfferController::getDiscountedPrice;
    // Needs the search paths set above, since it reads its configuration through FileUtils.
    initSupport();
    InAppPurchaseManager::get().initInAppPurchaseManager();
    WwiseWrapper::get().init();
    // Passes on a token that Java reported before the application existed. If there was none, the
    // string is empty and the call does nothing.
    didReceivePushNotificationToken(pushRegistrationId);
    services_->qrsManager.emplace();

    // The callback runs once the loading scene is in place. The localization is applied before the
    // loader starts.
    startLoadingScene([] {
        LocalizationController::get().applyLocalization();
        Loader::get().load();
    });
    // The resume that belongs to the launch must not count as a return. If the flag stayed set,
    // the next applicationWillEnterForeground would find gameStarted false and reload a game that
    // is still loading.
    onResumeCalled = false;
    return true;
}

void GameApp::resetQRSManager() {
    // Stopped before emplace destroys the old manager and builds a new one in the same place.
    services_->qrsManager->stop();
    services_->qrsManager.emplace();
}

void GameApp::installEngineHooks() {
    Director::get().hooks = {
        .runMainThreadJobs = [](float dt) { ThreadController::get().glThreadLoop(dt); },
        .playUISound = [](const std::string& name) { WwiseWrapper::get().playUISoundEffect(name); },
        .appliedLanguage =
            [] {
                const LocalizationController& localization = LocalizationController::get();
                // An empty string tells the engine that no language has been applied yet.
                return localization.isLocalizationApplied() ? localization.getAppliedLanguageCode() : std::string();
            },
    };
}

void GameApp::setSearchPaths() {
    // What was downloaded comes first, so that it replaces what was shipped.
    FileUtils::get().setSearchPaths({
        downloadsPath,
        profilesPath,
        "fonts",
        "shaders",
        "menuDefinitions",
        "profiles",
        "animation",
        "choosePlayerLook",
        "closet",
        "common",
        "langugageFlags",
        "menus-hd",
        "sharedAssets/aspirations",
        "sharedAssets/emojis",
        "sharedAssets/instructions",
        "sharedAssets/media/experiences",
        "sharedAssets/media/npcPictures",
        "sharedAssets/thumbnails/faces",
        "sharedAssets/thumbnails/hairstyles",
        "sharedAssets/thumbnails/outfits",
        "androidSpecific",
    });
}

void GameApp::createFolders() {
    for (const std::string& folder : {rootPath, downloadsPath, qrsPath, tmpPath, profilesPath, playerAvatarPath}) {
        IosFunctions::createDirectory(folder);
    }
    IosFunctions::addSkipBackupAttributeToItem(rootPath);
}

void GameApp::initSupport() {
    namespace support = corvane::support;
    corvane::core::jni::init(JniHelper::getJavaVM());
    // A missing configuration file becomes an empty string and does not stop the launch.
    support::SupportController::init(FileUtils::get().getContents("support_config.jsonc").value_or(""),
                                     std::make_unique<support::EngineKeyValueStore>(),
                                     [](support::LogLevel level, const std::string& message) {
                                         if (level != support::LogLevel::Error) return;
                                         logWarning("[OrvaloSupport] ERROR {}", message);
                                     });
    // While this flag is set, isThirdPartyOrSystemOverlayShowing is true, so going to the
    // background for the support screen does not end the session. It is cleared on the way back,
    // or below if the screen fails to open.
    support::SupportController::setOnNativeUiShown([] { get().blockGLResume = true; });
    // The failure may be reported from one of Java's threads.
    support::SupportController::setOnNativeUiFailed([] { runOnGLThread([] { get().blockGLResume = false; }); });
}
