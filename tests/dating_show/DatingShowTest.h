#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

/// The running game with a player whom the dating show is open to: past a few chapters, while the show runs.
class DatingShowTest : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr int kShow = 87001;
    static constexpr int kLeo = 87201;
    static constexpr int kAva = 87202;
    static constexpr int kMilo = 87203;
    static constexpr double kHour = 3600;

    /// `tutorialSeen` skips the tutorial and the introductory offer.
    static SamplePlayer contestant(bool tutorialSeen = false);

    /// Opens the show's intro menu, as the mini-games tab's banner does, and waits for its buttons.
    void openIntro();
    /// From the intro menu, plays the first chapter to its end menu.
    void playFirstChapter();
    /// The analytics of each popup of that name shown, oldest first.
    std::vector<engine::ValueMap> popupsShown(std::string_view name) const;
};
