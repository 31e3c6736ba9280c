#include "host/app/Phone.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Base/events/SystemEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/NodeTree.h"
#include "Base/scene/GameScene.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/text/Keyboard.h"
#include "host/java/classes/MmpController.h"
#include "host/java/classes/OrvaAndroidFunctions.h"
#include "host/java/classes/TapResearchController.h"
#include "settings/debug/DebugHudButton.h"
#include "settings/debug/DebugSettings.h"
#include "shell/app/GameApp.h"
#include "shell/state/GameState.h"
#include "shell/state/SaveGameController.h"
#include "story/dating/StoryReadingController.h"

using namespace engine;

namespace host {

namespace {

/// The game's own observers all have priority 1.
constexpr int kBeforeTheGame = 0;

void whenPosted(std::string_view event, std::function<void()> action) {
    Director::get().getEventDispatcher().addEventListener(
        event, [action = std::move(action)](const EventCustom&) { action(); }, kBeforeTheGame);
}

/// What a developer's build adds to the game: the switch block, and the debug button in front of every screen; it
/// steps aside while a popup is on top. It stands halfway down the left edge, where the tabs, the chats, the stories
/// and the fan gifts' table have nothing to tap at either phone's height: their buttons and choices lie above and
/// below, or to the right.
void addDebugTools() {
    constexpr float kFromTheLeft = 16;
    GameApp& app = GameApp::get();
    if (!app.debugSettings) app.debugSettings = std::make_unique<DebugSettings>();
    HudLayer& hud = HudLayer::get();
    if (std::ranges::any_of(hud.getChildren(), [](Node* child) { return dynamic_cast<DebugHudButton*>(child); }))
        return;
    if (DebugHudButton* button = DebugHudButton::create()) {
        const float height = Director::get().getWinSize().height;
        button->setPosition(QELLayer::scaled(kFromTheLeft), (height - button->getContentSize().height) / 2);
        hud.addChild(button);
        setGlobalZOrderRecursive(button, DebugHudButton::kGlobalZOrder);
    }
}

/// The web shop's page as the phone's browser shows it, in the phone's language. What its buttons buy reaches the game
/// from its server.
java::OrvaAndroidFunctions::WebPage webShopPage(StandInServer& server, const JavaSide& java,
                                                const std::string& address) {
    WebShop::Page page = server.webShopPage(address, java.language);
    java::OrvaAndroidFunctions::WebPage shown{.text = std::move(page.text)};
    for (WebShop::Offer& offer : page.offers) {
        std::string label = offer.label;
        shown.links.push_back({std::move(label), [&server, &java, offer = std::move(offer)] {
                                   return java::OrvaAndroidFunctions::WebPage{
                                       .text = server.buyOnWebShop(offer, java.language)};
                               }});
    }
    return shown;
}

std::unique_ptr<StandInServer> standInFor(const PhoneSetup& setup) {
    if (!setup.serverUrl.empty()) return nullptr;
    return std::make_unique<StandInServer>(StandInServer::Folders{
        .data = setup.dataFolder, .assets = setup.contentFolder + "/remote", .content = setup.contentFolder + "/pack"});
}

std::string orElse(const std::string& text, const StandInServer* standIn, std::string (StandInServer::*its)() const) {
    return text.empty() && standIn ? (standIn->*its)() : text;
}

}  // namespace

Phone::Phone(PhoneSetup setup)
    : setup_(std::move(setup)),
      view(setup_.screenSize),
      java(setup_.dataFolder),
      standIn_(standInFor(setup_)),
      serverSettings_(orElse(setup_.serverUrl, standIn_.get(), &StandInServer::serverUrl),
                      orElse(setup_.assetUrl, standIn_.get(), &StandInServer::assetUrl), setup_.caFile) {
    // Another server pays the survey and offer walls, and has a web shop of its own, if any.
    if (usesStandInServer()) {
        standIn_->onEventsAcknowledged = [this] { handOverSavedGame(); };
        java.get<java::TapResearchController>().onPaid = [this](int gems) { standIn_->paySurvey(gems); };
        java.get<java::OrvaAndroidFunctions>().onOfferWallPaid = [this](int gems) {
            standIn_->sendServerMessage(ResponseType::OfferWallReward, {{"amount", std::to_string(gems)}});
        };
        auto& functions = java.get<java::OrvaAndroidFunctions>();
        functions.webShopAddress = WebShop::kAddress;
        functions.webShop = [this](const std::string& address) { return webShopPage(*standIn_, java, address); };
    }

    // The settings belong to the device: the Java side writes to them before the app runs.
    createDirectory(appFolder());
    Settings::get().open(setup_.dataFolder + "/settings.plist");
}

Phone::~Phone() {
    terminate();
    Settings::get().close();
}

StandInServer& Phone::server() {
    if (!standIn_) throw std::logic_error("This phone plays against another server, and has no stand-in");
    return *standIn_;
}

void Phone::launch(SamplePlayer player) {
    terminate();
    player.setUpPhone(*this);
    FileUtils::get().mount(setup_.contentFolder + "/pack", appFolder());
    java.loadLibrary();
    app_ = createApplication();
    // The game measures the screen once in its process, as a phone's screen stays the one it has; a phone of another
    // size in the same process would show every screen laid out for the first one.
    if (const Size measured = QELDeviceInfo::getDeviceSize(); measured != view.getFrameSize()) {
        app_.reset();
        java.unloadLibrary();
        throw std::logic_error(fmt::format(
            "This process has laid the game out for a screen of {} x {}; a phone of {} x {} needs a process of its own",
            measured.width, measured.height, view.getFrameSize().width, view.getFrameSize().height));
    }
    watchSavedGame(std::move(player));

    java.callNative("Tessarine.onCreateCalled");
    java.callNative("Tessarine.onResumeCalled");
    if (!app_->applicationDidFinishLaunching()) return terminate();
    app_->applicationDidBecomeActive();
    java.callNative("Tessarine.onWindowFocusChangedCalled", true);
}

void Phone::frame() {
    if (standIn_) standIn_->update();
    if (!app_) return;
    java.pump();
    if (inBackground_) {
        backgroundTasks_ = java.callNative<int>("Tessarine.backgroundUpdateFunctions");
        Settings::get().flush();
    } else {
        Director::get().mainLoop();
        if (afterFrame) afterFrame();
        handOverNowAndThen();
    }
}

void Phone::background() {
    if (!app_ || std::exchange(inBackground_, true)) return;
    Director::get().getInputDispatcher().cancelTouches();
    Keyboard::get().close();
    java.callNative("Tessarine.onWindowFocusChangedCalled", false);
    app_->applicationWillResignActive();
    app_->applicationDidEnterBackground();
    java.callNative("Tessarine.onStopCalled");
    handOverSavedGame();
    frame();
}

void Phone::foreground() {
    if (!app_ || !std::exchange(inBackground_, false)) return;
    backgroundTasks_ = 0;
    java.callNative("Tessarine.onResumeCalled");
    app_->applicationWillEnterForeground();
    app_->applicationDidBecomeActive();
    java.callNative("Tessarine.onWindowFocusChangedCalled", true);
}

void Phone::terminate() {
    if (!app_) return;
    if (GameScene::exists()) GameScene::get().setOnExitCallback({});
    java.callNative("Tessarine.onDestroyCalled");
    app_->applicationWillTerminate();
    app_.reset();
    java.unloadLibrary();
    AutoreleasePool::get().clear();
    inBackground_ = false;
    backgroundTasks_ = 0;
}

void Phone::installFromCampaign(std::string_view campaign) {
    java.get<java::MmpController>().attribution =
        orvautils::json::fromValueMap({{"campaign_id", std::string(campaign)}, {"network", "Sample Ads"}});
}

void Phone::switchToAnotherPhone() {
    terminate();
    for (const std::string& folder : {appFolder(), setup_.dataFolder + "/phone"}) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    createDirectory(appFolder());
    Settings::get().wipe();
}

// A real server rebuilds the saved game from the requests. The stand-in cannot, so it is handed the game's own state.

void Phone::watchSavedGame(SamplePlayer player) {
    whenPosted(SaveGameController::kNotificationSaveGameLoaded, [this, player = std::move(player)]() mutable {
        if (std::exchange(player, {}).setUp(this)) handOver(SaveGameController::encodeSavedGame());
    });
    // A reload takes the game scene down just before it drops the state.
    whenPosted(kNotificationGameStarted, [this] {
        GameScene::get().setOnExitCallback([this] { handOver(SaveGameController::encodeSavedGame()); });
        if (developerBuild) addDebugTools();
    });
}

void Phone::handOverSavedGame() {
    if (!app_ || !GameScene::exists() || !GameState::exists()) return;
    StoryReadingController::get().refreshState();
    handOver(SaveGameController::encodeSavedGame());
}

void Phone::handOver(const std::string& savedGame) {
    if (standIn_) return standIn_->setSavedGame(savedGame);
    if (!setup_.savedGameFile.empty() && !replaceFile(setup_.savedGameFile, savedGame)) {
        logError("Cannot write the saved game to {}", setup_.savedGameFile);
    }
}

void Phone::handOverNowAndThen() {
    constexpr double kHandOverInterval = 0.5;
    if (usesStandInServer() || setup_.savedGameFile.empty()) return;
    if (Clock::monotonic() - lastHandOver_ < kHandOverInterval) return;
    lastHandOver_ = Clock::monotonic();
    handOverSavedGame();
}

}  // namespace host
