/*
 * Drives a small scene through the player and through scripts, and checks what the driver finds,
 * taps, waits for and reports. The fixture puts one button in a menu and counts its presses, so a
 * touch that went elsewhere shows as a count that did not move. Tests lay a blocker over the
 * button or move the button away to see the driver wait or give up. Times are those of the game's
 * clock, which the player moves on.
 */
#include <atomic>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Label.h"
#include "host/driver/Script.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using host::DriverError;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// Claims the touch by returning true, so that a button beneath it gets nothing. The failure
// messages name this class, and the tests look for its name.
class Blocker : public Layer {
public:
    Blocker() { setTouchEnabled(true); }
    bool onTouchBegan(const Touch&) override { return true; }
};

/// Follows the finger up and down.
class Slider : public Blocker {
    void onTouchMoved(const Touch& touch) override { setPositionY(getPositionY() + touch.getDelta().y); }
};

class Driving : public SceneTest {
protected:
    Driving() {
        button.setName("playButton");
        button.setPosition(400, 800);
        menu.addChild(&button);
    }

    // Runs the text as a script on the fixture's player and gives what it printed. When a step
    // fails, the DriverError passes through and the output is lost.
    std::string play(const std::string& text) {
        std::istringstream lines(text);
        std::ostringstream output;
        host::Script(player, output).run(lines);
        return output.str();
    }

    int taps = 0;
    Menu& menu = add(Menu::create());
    // The label breaks its text over two lines, yet the tests ask for "Play now": the driver reads
    // the line break as a space.
    MenuItem& button = *MenuItemLabel::create(Label::create(DisplayText("Play\nnow")), [this](MenuItem*) { ++taps; });
};

TEST_F(Driving, FindsAButtonByItsTextItsNameOrAPattern) {
    for (const char* target : {"Play now", "playButton", "Pl*ow"}) player.tap(target);
    EXPECT_EQ(taps, 3);
    // A target without a star has to match the whole text, so a part of it finds nothing.
    EXPECT_FALSE(player.sees("Play"));
    EXPECT_EQ(player.textOf("playButton"), "Play now");
}

TEST_F(Driving, WaitsForWhatCoversAButtonToGo) {
    add(makeAutoreleased<Blocker>()).runAction(sequence(delay(30), removeSelf()));
    // tapOver does not wait: the touch lands on the blocker and the count stays at 0. The tap
    // below holds back until the blocker goes, 30 seconds in.
    player.tapOver("playButton");
    EXPECT_EQ(taps, 0);

    player.tap("playButton");
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(Clock::now() - kTestStartTime, 30, 0.5);
}

// The obstacles pile up, and each new one takes over the message: disabled is told before covered,
// and out of sight before both.
TEST_F(Driving, SaysWhyItCannotTap) {
    const auto failure = [this](const char* reason) {
        EXPECT_THAT([this] { player.tap("playButton"); }, ThrowsMessage<DriverError>(HasSubstr(reason)));
    };
    add(makeAutoreleased<Blocker>());
    failure("Blocker");
    button.setEnabled(false);
    failure("disabled");
    button.setPositionX(-500);
    failure("not in sight");
    EXPECT_EQ(taps, 0);
}

TEST_F(Driving, ScrollsToWhatAListClipsAway) {
    Node& window = add(ClippingRectangleNode::create({0, 0, 800, 600}));
    auto* list = makeAutoreleased<Slider>();
    Label* row = Label::create(DisplayText("Last row"));
    // The window shows heights 0 to 600 and the row sits at 1700, so the list has to slide by
    // about 1100 before the row is seen.
    row->setPosition(400, 1700);
    list->addChild(row);
    window.addChild(list);
    EXPECT_FALSE(player.sees("Last row"));

    player.scrollTo("Last row");
    EXPECT_TRUE(player.sees("Last row"));
}

TEST_F(Driving, TheClockWaitsForBackgroundWork) {
    std::atomic<bool> working = true;
    player.addBusyProbe("The worker", [&] { return working.load(); });
    double finishedAt = 0;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // The time is taken before the flag falls, since the clock may move as soon as the probe
        // says the work is done. The join below makes the plain double fit to read.
        finishedAt = Clock::now();
        working = false;
    });
    player.wait(600);
    worker.join();

    EXPECT_EQ(finishedAt, kTestStartTime);
    EXPECT_NEAR(Clock::now(), kTestStartTime + 600, 1e-3);
}

TEST_F(Driving, ALongWaitPlaysItsFirstAndLastMinuteAndJumpsOverTheRest) {
    constexpr double kDay = 86400;
    int frames = 0;
    std::vector<double> firedAt;
    Scheduler& scheduler = Director::get().getScheduler();
    scheduler.schedule(
        this, "frames", [&] { ++frames; }, 0);
    scheduler.scheduleOnce(
        this, "inTheMiddle", [&] { firedAt.push_back(Clock::now()); }, kDay / 2);
    // Due at 86370 seconds, within the last minute, which starts at 86340. The one above is due at
    // 43200, in the stretch that is jumped over.
    scheduler.scheduleOnce(
        this, "nearTheEnd", [&] { firedAt.push_back(Clock::now()); }, kDay - 30);
    player.wait(kDay);
    // The callbacks refer to this test's local variables, so they must not outlive it.
    scheduler.unscheduleAllForTarget(this);

    EXPECT_NEAR(Clock::now(), kTestStartTime + kDay, 1e-3);
    // Even one frame a second would make 86400 of them over the day.
    EXPECT_LT(frames, 1000);
    // The one in the middle fires in the first frame after the jump, and the other in its own.
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[0], kTestStartTime + kDay - 60, 0.1);
    EXPECT_NEAR(firedAt[1], kTestStartTime + kDay - 30, 1);
}

// Only the first sentence of a comment is told, joined across its lines. The last two comments
// have no step after them and stay untold.
TEST_F(Driving, AScriptTellsEachPartAsItBeginsIt) {
    std::istringstream lines(
        "# The start.  What it holds.\nwait 1\n\n  # The end, which has\n# two lines. And more.\ntap Play now\n"
        "# Between steps.\n\n# After the last one.\n");
    std::ostringstream output, narration;
    host::Script script(player, output);
    script.narrateTo(narration);
    script.run(lines);
    EXPECT_EQ(narration.str(), "The start.\nThe end, which has two lines.\n");
    EXPECT_EQ(taps, 1);
}

TEST_F(Driving, AScriptPlaysUntilAStepFails) {
    // Blank lines, indents and a carriage return at a line's end do no harm to a step.
    EXPECT_EQ(play("# A comment\n\n  until Play now \r\ntap Play now\nwait 0.5\ndrag 0 0 1 1\nback\nprint"),
              "screen: engine::Scene\ntexts: Play now\ntappable: playButton\n");
    EXPECT_EQ(taps, 1);

    // The error carries the number of the failing line and what was on the screen. The third line
    // is not reached, so the count stays at 1.
    EXPECT_THAT([this] { play("wait 1\ntap Quit\ntap Play now"); },
                ThrowsMessage<DriverError>(AllOf(StartsWith("line 2"), HasSubstr("texts: Play now"))));
    // Each line is wrong in one way: an unknown word, too few or too many values, or a value that
    // is negative or no number.
    for (const char* line : {"dance", "wait", "wait soon", "drag 1 2 3", "drag 1 2 3 4 5", "back twice", "tap",
                             "tapat 1", "tapover", "jump -5", "responsive now"}) {
        EXPECT_THAT([&] { play(line); }, ThrowsMessage<DriverError>(StartsWith("line 1"))) << line;
    }
    EXPECT_EQ(taps, 1);
}

TEST_F(Driving, AScriptTapsAPlaceOrOverWhateverCoversAButton) {
    const Vec2 place = player.placeOf("playButton");
    // One press comes from tapover and one from tapat; responsive checks the screen without
    // pressing the button, so the count is 2.
    play("tapover playButton\ntapat " + std::to_string(place.x) + ' ' + std::to_string(place.y) + "\nresponsive");
    EXPECT_EQ(taps, 2);

    Node& blocker = add(makeAutoreleased<Blocker>());
    play("tapover playButton");
    EXPECT_EQ(taps, 2);
    EXPECT_THAT([this] { play("responsive"); },
                ThrowsMessage<DriverError>(HasSubstr("the touch goes to a (anonymous namespace)::Blocker")));

    // The blocker now leaves after 10 seconds, and responsive waits that long before it would
    // fail.
    blocker.runAction(sequence(delay(10), removeSelf()));
    play("responsive");
    EXPECT_EQ(taps, 2);
}

TEST_F(Driving, AScriptJumpsTheClockAhead) {
    const double before = Clock::now();
    play("jump 86400");
    // Compared exactly, where the checks after a wait allow a margin: a jump may add nothing
    // beyond its own seconds.
    EXPECT_EQ(Clock::now() - before, 86400);
}

}  // namespace
