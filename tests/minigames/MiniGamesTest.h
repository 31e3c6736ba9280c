#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "Base/util/Shuffle.h"
#include "Base/util/SqRandom.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/game/FanGiftsMenu.h"
#include "minigames/memory/MemoryGameController.h"
#include "npcs/state/ActiveConversationsState.h"
#include "shell/state/UIGameState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

/// The running game with the mini-games switched on: the memory game pays 10 gems a win, three times a day, in 60 s.
class MiniGamesTest : public GameTest {
public:
    /// A player who may play both games, with every random source seeded.
    static SamplePlayer miniGamesPlayer(unsigned seed = 1) { return withSeededChance(returningPlayer(), seed); }
    static SamplePlayer pastTheMemoryTutorial() {
        return miniGamesPlayer().with([] { UIGameState::get().firstTimePlayingDailyMemory = false; });
    }
    static SamplePlayer withSeededChance(SamplePlayer sample, unsigned seed) {
        return sample.with([seed] {
            ActiveConversationsState::get().chaptersRead = 3;
            std::srand(seed);
            SqRandom::seed(seed);
            getRandomEngine().seed(seed);
            getCardTiltEngine().seed(seed);
        });
    }

    /// Changes parameters of a section until the next restart, and has the mini-games read them again.
    static SamplePlayer::Change tuned(std::string section, engine::ValueMap changes) {
        return [=] {
            engine::ValueMap& all = Parameters::get().parameterMaps["parameters"];
            engine::ValueMap& target = all[section].asValueMap();
            for (const auto& [key, value] : changes) target[key] = value;
            MemoryGameController::get().importParameters();
            FanGiftsController::get().importParameters();
        };
    }

protected:
    using GameTest::GameTest;

    /// From the main menu, through the games tab's banner, to a fan gifts' game that has dealt its cards.
    void enterTheFanGiftsGame() {
        player.tap("tab_3");
        player.wait(1);
        player.scrollTo("playButtonHolder");
        player.tap("playButtonHolder");
        player.until("FanGiftsMenu");
        player.wait(2);
    }

    static constexpr double kDay = 86400;
};
