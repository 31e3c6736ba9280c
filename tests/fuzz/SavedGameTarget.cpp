// The saved game that the server sends at login, once it is inflated: decoded, or played in the whole game; and the
// UI save that the device keeps beside it.

#include <filesystem>

#include "Base/saving/Decoder.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/Files.h"
#include "host/app/SamplePlayer.h"
#include "platform/marketing/MarketingState.h"
#include "shell/state/SaveGameController.h"
#include "store/hub/LumiqHubState.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/GameContent.h"
#include "tests/fuzz/WholeGame.h"

namespace {

/// Long enough for a login to end, and for the first screen to open.
constexpr double kLoginTime = 5;
constexpr double kLookTime = 1;

/// A returning player's web-shop purchases: credited, and waiting for a package that the content lacks.
void boughtOnTheWebShop() {
    const double now = QRSTime::currentTimeServer();
    const auto aPurchase = [now](const char* id, int package) {
        return engine::ValueMap{{"purchaseId", id},
                                {"purchaseTimestamp", now},
                                {"purchasedPackageProfileIds", engine::ValueVector{package}},
                                {"freeDailyRewards", engine::ValueVector{30}}};
    };
    LumiqHubState& webShop = LumiqHubState::get();
    webShop.addPendingPurchases({aPurchase("web-1", 91001), aPurchase("web-2", 91001)}, now);
    webShop.clearPendingPurchases(now);
    webShop.addPendingPurchases({aPurchase("web-3", 99999)}, now);
}

/// A returning player's survey payouts, credited and refused.
void paidForSurveys() {
    for (const char* id : {"survey-1", "survey-2"})
        MarketingState::get().noteSurveyPayout(id, QRSTime::currentTimeServer());
}

/// The saved games of a new player, of a returning one, of one who has a match, of one who bought on the web shop,
/// and of one whom surveys paid.
std::vector<std::string> sampleSavedGames(GameContent& game) {
    std::vector<std::string> savedGames;
    for (const host::SamplePlayer& sample :
         {host::newPlayer(), host::returningPlayer(), host::returningPlayer().matchedWith("Sam"),
          host::returningPlayer().with(boughtOnTheWebShop), host::returningPlayer().with(paidForSurveys)}) {
        game.owner.createGameStates();
        sample.setUp();
        savedGames.push_back(SaveGameController::encodeSavedGame());
    }
    return savedGames;
}

class SavedGameTarget : public FuzzTarget {
public:
    bool run(std::string_view input) override {
        orvautils::file::remove(game_.saving.getUISaveGameFilePath());
        Decoder savedGame;
        savedGame.loadFromString(input);
        const bool loaded = SaveGameController::loadSavedGame(savedGame);
        // What the game reads, it writes again.
        if (loaded) SaveGameController::encodeSavedGame();
        game_.frame();
        return loaded;
    }

    std::vector<std::string> seeds() override { return sampleSavedGames(game_); }

private:
    GameContent game_;
};

/// The UI save is read after a saved game that is sound, and written again.
class UISaveTarget : public FuzzTarget {
public:
    UISaveTarget() : savedGame_(sampleSavedGames(game_).back()) {}

    bool run(std::string_view input) override {
        engine::replaceFile(game_.saving.getUISaveGameFilePath(), input);
        Decoder savedGame;
        savedGame.loadFromString(savedGame_);
        const bool loaded = SaveGameController::loadSavedGame(savedGame);
        if (loaded) game_.saving.saveUI();
        game_.frame();
        return loaded;
    }

    std::vector<std::string> seeds() override {
        std::vector<std::string> saves;
        for (const std::string& savedGame : sampleSavedGames(game_)) {
            Decoder decoder;
            decoder.loadFromString(savedGame);
            if (SaveGameController::loadSavedGame(decoder) && game_.saving.saveUI())
                saves.push_back(engine::readFile(game_.saving.getUISaveGameFilePath()).value_or(""));
        }
        return saves;
    }

private:
    GameContent game_;
    const std::string savedGame_;
};

/// The server serves the saved game at the next login, and the player looks at each tab and opens the first chat.
class SavedGamePlayTarget : public FuzzTarget {
public:
    bool run(std::string_view input) override {
        host::Phone& phone = game_.phone;
        if (phone.isRunning()) phone.terminate();
        forgetTheCopiesKeptAside();
        phone.server().setSavedGame(input);
        phone.launch();
        game_.player.wait(kLoginTime);
        if (!GameScene::exists()) return false;
        lookAround();
        return true;
    }

    /// A returning player matched with Sam, before and after a chapter of Sam's; and, on a phone of her own, a regular,
    /// whose first start made the day's tasks. The inputs of a run's first day of game time start while her batch is
    /// less than a day old, when a start walks its entries, whatever the fuzzer has made of them.
    std::vector<std::string> seeds() override {
        host::Phone& phone = game_.phone;
        phone.launch(host::returningPlayer().matchedWith("Sam"));
        game_.player.untilGameStarts();
        game_.player.quit();
        std::vector<std::string> savedGames{phone.server().savedGame()};

        phone.launch();
        game_.player.untilGameStarts();
        lookAround();
        game_.player.quit();
        savedGames.push_back(phone.server().savedGame());

        phone.switchToAnotherPhone();
        phone.launch(host::regularPlayer());
        game_.player.untilGameStarts();
        game_.player.quit();
        savedGames.push_back(phone.server().savedGame());
        return savedGames;
    }

private:
    /// The server keeps aside each copy that the game did not read whole, which would pile up over a long run.
    void forgetTheCopiesKeptAside() {
        std::error_code error;
        for (std::filesystem::directory_iterator entry(game_.data / "server", error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().filename().string().find(".damaged") != std::string::npos) {
                std::filesystem::remove(entry->path(), error);
            }
        }
    }

    void lookAround() {
        for (const char* place : {"tab_0", "tab_1", "tab_3", "tab_2", "Sam *", "short_option_0", "backButton"}) {
            if (game_.player.sees(place)) game_.player.tapOver(place);
            game_.player.wait(kLookTime);
        }
    }

    WholeGame game_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("saved-game", SavedGameTarget);
LUMIQ_FUZZ_TARGET("saved-game-play", SavedGamePlayTarget);
LUMIQ_FUZZ_TARGET("ui-save", UISaveTarget);
