#pragma once

#include <string_view>

#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

/// The running game with a player whom the dating experiences are open to: past a few chapters, with Mei as a match
/// who is close enough for a date, and Nora as one who is not.
class ExperiencesTest : public GameTest {
public:
    static constexpr int kSeaWeekend = 86001;
    static constexpr int kMei = 1006;
    static constexpr int kNora = 1002;
    static constexpr double kHour = 3600;

    /// `introduced` skips the popup and the tutorial that introduce the feature.
    static SamplePlayer experienced(bool introduced = true);

protected:
    using GameTest::GameTest;

    /// Opens the experiences' page of the stories tab.
    void openExperiences();
    /// In the picker, picks Mei, dresses both and starts the first chapter. With `shots`, pictures are taken on the
    /// way, their names ending in it.
    void setUpAndStart(std::string_view shots = {});
    /// Starts the game for an experienced player with 50 gems, and her first chapter with Mei.
    void startTheFirstChapter();
};
