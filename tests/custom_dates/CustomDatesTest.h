#pragma once

#include <gmock/gmock.h>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/server/RequestType.h"
#include "Base/values/ValueAccessors.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/model/CustomDatesState.h"
#include "custom_dates/ui/CustomDateMenu.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "tests/support/Matchers.h"
#include "tests/texting/ChatTest.h"

/// The custom-date event of the sample content: a rooftop dinner that 100 love points open and a picnic at 200, for
/// matches at "Crush" (intimacy level 3) and above.
class CustomDatesTest : public ChatTest {
protected:
    /// The phone's date is a day into the event's window.
    explicit CustomDatesTest(engine::Size screenSize = engine::View::kDefaultFrameSize) : ChatTest(screenSize) {
        player.clock().setWallTime(kEventStart + kDay);
    }

    static constexpr double kEventStart = 1765756800, kDay = 86400;

    static constexpr int kRooftop = 85001, kPicnic = 85002;
    static constexpr int kDatable = 3;
    /// The event's own dress, the first look of the rooftop's closet.
    static constexpr int kSpecialDressPrice = 40;

    /// Matched with these, each at the intimacy level given, and with that many love points collected.
    static SamplePlayer dating(std::vector<std::pair<int, int>> matches, int lovePoints = 0) {
        return returningPlayer().with([=] {
            for (const auto& [npcId, level] : matches) {
                ActiveNPCsState::get().createNPCState(*GameProfile::get().getNPCWithId(npcId),
                                                      QRSTime::currentTimeServer());
                NPCState::get(npcId)->intimacyLevelIndex = level;
            }
            // The event has started for this player already, so that its progress stays.
            CustomDatesState::get().startedTimestamp = kEventStart;
            CustomDatesState::get().lovePointsCollected = lovePoints;
        });
    }

    /// The event's card, in the mini-games tab.
    void openCard() {
        if (!player.sees("MiniGameMenu")) player.tap("tab_3");
        player.until("CustomDateMenu");
        player.wait(1);
    }

    /// From the card's start button to the rooftop's mood, with the first NPC.
    void pickTheRooftop(std::string_view mood = "Romantic") {
        openCard();
        player.tap("Start a date");
        player.tap("dateButton_0");
        player.tap("datePin_85001");
        player.tap(mood);
        player.tap("Let's go!");
    }

    /// On through the rooftop's closets, in the first look of each (buying the event's dress), into its story.
    void setUpTheRooftopDate() {
        pickTheRooftop();
        player.tap("Wear this");
        player.until("Wear this");
        player.tap("Wear this");
        player.tap("Tap to continue");
        player.tap("Wear this");
        readUntil("The first star is out, and so is dessert. Which do I go for?");
    }

    /// Taps the gift popup open and collects what it holds.
    void openTheGift() {
        player.until("AnimatedGift");
        for (int taps = 0; taps < 10 && player.sees("AnimatedGift"); ++taps) {
            player.wait(2);
            player.tapAt({0.5f, 0.2f});
        }
        player.untilGone("AnimatedGift");
        player.wait(1);
    }

    /// Taps through the story until the target shows.
    void readUntil(std::string_view target) {
        for (int taps = 0; taps < 100 && !player.sees(target); ++taps) {
            player.tapAt({0.5f, 0.3f});
            player.wait(0.5);
        }
        ASSERT_TRUE(player.sees(target)) << target << "\n" << player.describe();
    }
};
