#include <zlib.h>

#include "Base/events/ObserverEventHandler.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/SaveGameController.h"
#include "shell/state/UIGameState.h"
#include "store/rewards/PendingRewardController.h"
#include "tests/support/GameTest.h"

using engine::readFile;
using orvautils::encryption::base64Encode;
using testing::HasSubstr;
using testing::Not;

namespace {

std::string deflated(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::string bytes(size, '\0');
    compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    return bytes.substr(0, size);
}

class Saving : public GameTest {
protected:
    std::string uiSavePath() const { return phone.appFolder() + "gameUI.sav"; }
    std::string uiSave() const { return readFile(uiSavePath()).value_or(""); }
};

TEST_F(Saving, GemsProfileAndUncollectedRewardsSurviveARestart) {
    start(returningPlayer().withGems(100));
    PlayerState::get().spendPlayerGems(30);
    PlayerStateController::get().playerNameChanged("Mia");
    PendingRewardController::get().addPendingGems(5);
    UIGameState::get().datesCompleted = 3;

    restart();
    restart();

    EXPECT_EQ(player.gems(), 75);
    EXPECT_EQ(PlayerState::get().playerName, "Mia");
    EXPECT_EQ(UIGameState::get().datesCompleted, 3);
}

TEST_F(Saving, TheUISaveIsWrittenThirtySecondsAfterTheLast) {
    start(returningPlayer());
    player.wait(10);
    SaveGameController::get().save();

    for (const int dates : {1, 2}) {
        UIGameState::get().datesCompleted = dates;
        const std::string entry = R"("datesCompleted":)" + std::to_string(dates);
        player.wait(27);
        EXPECT_THAT(uiSave(), Not(HasSubstr(entry)));
        player.wait(4);
        EXPECT_THAT(uiSave(), HasSubstr(entry));
    }
}

TEST_F(Saving, ADamagedUISaveGivesWhatCanBeRead) {
    const std::pair<std::string, int> files[] = {{"\xff\x01 garbage", 0},
                                                 {R"({"UIGameState": {"datesCompleted": 4)", 0},
                                                 {R"({"UIGameState": [7]})", 0},
                                                 {R"(stray{"UIGameState": {"datesCompleted": 4}})", 4}};
    start(returningPlayer());
    for (const auto& [contents, dates] : files) {
        player.quit();
        engine::replaceFile(uiSavePath(), contents);
        start();
        EXPECT_EQ(UIGameState::get().datesCompleted, dates) << contents;
    }
}

TEST_F(Saving, ANewDeviceGetsTheUISaveFromTheServer) {
    start(returningPlayer());
    UIGameState::get().datesCompleted = 3;
    player.background();
    engine::Settings::get().remove("kUserDefaultUISaveGameHash");
    engine::Settings::get().remove("kUserDefaultUISaveGameTimestamp");
    phone.terminate();
    orvautils::file::remove(uiSavePath());

    start();
    EXPECT_EQ(UIGameState::get().datesCompleted, 3);
    EXPECT_FALSE(engine::isFile(phone.appFolder() + "tmp/tempUISave"));
}

TEST_F(Saving, ASavedGameThatCannotBeReadIsAskedForAgainAndCostsNothing) {
    start(returningPlayer().withGems(100));
    UIGameState::get().datesCompleted = 3;
    player.quit();

    const std::string whole = deflated(server.savedGame());
    std::vector<std::string> broken{"%%%", base64Encode("not deflated"),
                                    base64Encode(whole.substr(0, whole.size() - 9)),
                                    base64Encode(deflated(R"({"gameState": {"playerState")"))};
    server.script(RequestType::FirstCommunication, [&](const host::Request&, host::Answer& answer) {
        if (broken.empty()) return;
        EXPECT_FALSE(GameState::exists());
        std::ranges::find(answer, ResponseType::SavedGame, &host::Response::type)->data["savegame"] = broken.back();
        broken.pop_back();
    });

    phone.launch();
    int timesLoaded = 0;
    ObserverEventHandler observer;
    observer.addObserver(SaveGameController::kNotificationSaveGameLoaded, [&] { ++timesLoaded; });
    player.untilGameStarts();

    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(timesLoaded, 1);
    EXPECT_EQ(player.gems(), 100);
    EXPECT_EQ(UIGameState::get().datesCompleted, 3);
}

}  // namespace
