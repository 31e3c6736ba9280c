/*
 * Tests the paged tutorial and the scrolling info page through small subclasses, whose layouts are
 * defined as inline JSON before the objects are created. The tutorial is left by its last page, by
 * the skip button or by the back key, and the tests compare the analytics events and the count of
 * closings. Another test looks at the drawing order between the tutorial and the header's gems
 * while these fade. The info page is dragged from outside and from inside its body to see which
 * drag moves the content.
 */
#include "settings/popups/BaseInfoMenu.h"
#include "settings/popups/BaseTutorialMenu.h"
#include "tests/support/HudTest.h"
#include "tests/support/Layouts.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;

namespace {

// The nodes start in the state of page 0: its screen and its active dot are visible, and so are
// the inactive dots of pages 1 and 2. There are three of each kind, which has to match
// getNumberOfSteps().
constexpr std::string_view kTutorialLayout = R"([{"name": "rootNode", "posRel": "0.5", "children": [
    {"name": "screen_0"}, {"name": "screen_1", "visible": false}, {"name": "screen_2", "visible": false},
    {"name": "dotActive_0"}, {"name": "dotActive_1", "visible": false}, {"name": "dotActive_2", "visible": false},
    {"name": "dotInactive_0", "visible": false}, {"name": "dotInactive_1"}, {"name": "dotInactive_2"},
    {"class": "Menu", "posAbs": "0,300", "children": [
        {"class": "MenuItem", "name": "skipButton", "selector": "skipClicked", "sizeAbs": "100"}]}]}])";

class SampleTutorial : public BaseTutorialMenu {
public:
    MenuType getType() const override { return MenuType::MemoryTutorialMenu; }
    std::vector<int> pagesSet;

private:
    int getNumberOfSteps() const override { return 3; }
    std::string getPlistName() const override { return "SampleTutorial.plist"; }
    std::string getTutorialAnalyticsName() const override { return "Sample"; }
    void onNewScreenSet() override { pagesSet.push_back(getStep()); }
};

class Tutorials : public HudTest {
protected:
    // The layout is defined first, under the name that getPlistName() gives without its extension.
    // The returned pointer lets a test read the tutorial, such as its pagesSet, after it has
    // closed.
    AutoManagedPtr<SampleTutorial> open() {
        defineLayout("SampleTutorial", kTutorialLayout);
        auto* tutorial = createObjectFunction<SampleTutorial>();
        // The negated bool adds 1 only if the tutorial has stopped running when the callback
        // comes. A callback that came too early would add 0, and the count would fall short.
        tutorial->closedCallback = [this, tutorial] { timesClosed += !tutorial->isRunning(); };
        hud().showMenu(tutorial, Show::AtOnce);
        settle();
        return tutorial;
    }

    void turnPage() { player.tapAt({0.2f, 0.8f}); }

    int timesClosed = 0;
};

TEST_F(Tutorials, EachTapTurnsThePageAndItsDotAndTheLastCloses) {
    const auto tutorial = open();
    turnPage();
    // One tap leads from page 0 to page 1, so just that screen and its active dot show, and the
    // other two pages have inactive dots.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tutorial->node("screen_%d", i).isVisible(), i == 1);
        EXPECT_EQ(tutorial->node("dotActive_%d", i).isVisible(), i == 1);
        EXPECT_EQ(tutorial->node("dotInactive_%d", i).isVisible(), i != 1);
    }
    // The first of these taps brings up page 2, the last one, and the second closes the tutorial.
    // All three pages were seen, hence the 3 in the event.
    turnPage();
    turnPage();

    EXPECT_EQ(timesClosed, 1);
    EXPECT_THAT(analytics("TutorialStarted"), ElementsAre(HasField("Name", "Sample")));
    EXPECT_THAT(analytics("TutorialCompleted"), ElementsAre(AllOf(HasField("Name", "Sample"), HasField("Number", 3))));
}

/// Whether `front` is drawn after `back`: the two branches of their nearest common ancestor are in that order.
bool drawnInFrontOf(const Node& front, const Node& back) {
    // The path from `back` up to the root, with `back` itself first. The loop below climbs from
    // `front` until it meets this path.
    std::vector<const Node*> backs;
    for (const Node* node = &back; node; node = node->getParent()) backs.push_back(node);
    const Node* branch = &front;
    for (const Node* node = front.getParent(); node; branch = node, node = node->getParent()) {
        const auto common = std::ranges::find(backs, node);
        if (common == backs.end()) continue;
        // `back` is itself an ancestor of `front`, and a parent is drawn before its children.
        if (common == backs.begin()) return true;
        const auto& children = node->getChildren();
        // `branch` and `*(common - 1)` are the two children of the common ancestor that lead to
        // `front` and `back`. The later one in the list is drawn on top, so indices 4 and 2 give
        // true. If `front` is an ancestor of `back`, both are the same child and the result is
        // false.
        return std::ranges::find(children, branch) > std::ranges::find(children, *(common - 1));
    }
    // The two nodes share no ancestor, so there is no order between them.
    return false;
}

TEST_F(Tutorials, TheHeaderFadesItsGemsOutUnderTheTutorialsGround) {
    BlankScreen* below = BlankScreen::create();
    below->right = HeaderRightState::ShowGems;
    hud().showMenu(below, Show::AtOnce);
    settle();
    ASSERT_TRUE(player.sees("gems_label"));
    defineLayout("SampleTutorial", kTutorialLayout);
    auto* tutorial = createObjectFunction<SampleTutorial>();
    hud().showMenu(tutorial, Show::AtOnce);
    // A short wait in place of settle(), because the order matters only while the gems are still
    // visible.
    player.wait(0.1);

    ASSERT_TRUE(player.sees("gems_label")) << "The gems are still fading out";
    EXPECT_TRUE(drawnInFrontOf(tutorial->node("skipButton"), player.node("gems_label")));
}

// The first run is skipped on its first page and reports 1. The second turns one page before the
// back key and reports 2. Both count as closed.
TEST_F(Tutorials, SkippingAndTheBackKeyReportOnlyThePagesSeen) {
    const auto skipped = open();
    player.tap("skipButton");
    // No page was turned by hand, yet the hook has run for steps 1 and 2, so its calls do not tell
    // how many pages the player saw.
    EXPECT_THAT(skipped->pagesSet, ElementsAre(1, 2));

    open();
    turnPage();
    player.back();

    EXPECT_EQ(timesClosed, 2);
    EXPECT_THAT(analytics("TutorialCompleted"), ElementsAre(HasField("Number", 1), HasField("Number", 2)));
}

struct SampleInfo : BaseInfoMenu {
    bool init() {
        if (!BaseInfoMenu::init("SampleInfo.plist")) return false;
        setScrollableLayer();
        return true;
    }
};

using InfoPages = HudTest;

TEST_F(InfoPages, ScrollOnlyForADragThatBeginsInTheBody) {
    defineLayout("SampleInfo", R"([{"name": "rootNode", "sizeRel": "1", "children": [
        {"name": "body", "posRel": "0,0.3", "sizeRel": "1,0.4", "children": [
            {"name": "scrollNode", "posRel": "0,1", "anchor": "0,1", "sizeRel": "1,3"}]}]}])");
    auto* page = createObjectFunction<SampleInfo>();
    hud().showPopup(page, Show::AtOnce);
    // Scrolling moves the node around scrollNode, so the offset is read from the parent.
    const auto offset = [page] { return page->node("scrollNode").getParent()->getPositionY(); };

    player.drag({0.5f, 0.9f}, {0.5f, 0.4f});
    settle();
    EXPECT_EQ(offset(), 0);

    // This drag begins at 0.65, between the body's edges at 0.3 and 0.7. The one before began at
    // 0.9 and moved nothing, although it passed over the body. The content is three times as tall
    // as the body, which leaves it room to move.
    player.drag({0.5f, 0.65f}, {0.5f, 0.35f});
    settle();
    EXPECT_GT(offset(), 300);
}

}  // namespace
