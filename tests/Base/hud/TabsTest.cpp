/*
 * Checks two kinds of tabs: the row of sub-tabs inside a menu and the footer at the bottom of the
 * screen. For the first, a sample menu builds up to three sub-tabs from a set of rules, such as
 * one that refuses to open or one with a badge. For the second, the real footer runs with blank
 * screens in place of its menus. Tests tap tabs by node name and check the page, the badges, the
 * analytics events and the block on touches, often in the middle of an animation.
 */
#include <array>

#include "Base/hud/MainLayer.h"
#include "Base/hud/footer/HudFooter.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/footer/MainMenuFooterController.h"
#include "Base/hud/tabs/BaseTabbedMenuTyped.h"
#include "engine/render/Sprite.h"
#include "tests/support/HudTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The order matters: a tab's index is cast to this type and also picks its file names from arrays
// below.
enum class SampleTab { Cards, Trending, Frenzy };
using SampleParameters = BaseTabbedMenuParameters<SampleTab>;

/// How the sample menu's sub-tabs behave.
struct SubTabRules {
    // At most 3, as the arrays of names have three entries and at() throws beyond them.
    int count = 3;
    // Left empty, it equals no tab, so no tab refuses. The same goes for the badge.
    std::optional<SampleTab> refusing;
    std::optional<SampleTab> withNews;
};

class SampleSubTab : public BaseTabbedMenuTabControllerTyped<SampleTab> {
public:
    SampleSubTab(int index, const SubTabRules& rules) : index_(index), rules_(rules) {}

    SampleTab getTabType() const override { return static_cast<SampleTab>(index_); }
    QELLayer* createTabMenu(bool, const BaseTabbedMenuTabParameters*) const override {
        QELLayer* page = QELLayer::create("", false, MainLayer::popupWithFooterSize());
        // The name lets a test find the page, for example "trendingPage" for index 1.
        page->setName(stem() + "Page");
        return page;
    }
    std::string getDeselectedIconFileName() const override { return "cv_tab_icon_" + stem() + ".webp"; }
    std::string getSelectedIconFileName() const override { return "cv_tab_icon_" + stem() + "_selected.webp"; }
    std::string getAnalyticsTabName() const override { return stem(); }
    std::string getAnalyticsTabButtonName() const override { return stem() + "Tab"; }
    std::string getHeaderTitleImageFileName() const override {
        return std::array{"Logo.webp", "title_trending.webp", "title_games.webp"}.at(index_);
    }
    bool shouldShowNotificator() const override { return rules_.withNews == getTabType(); }
    bool handleTabSelection(BaseTabbedMenu&, bool forced, int) const override {
        // Force wins over the rule, so a refusing tab can still be opened by code that insists.
        return forced || rules_.refusing != getTabType();
    }

private:
    std::string stem() const { return std::array{"main", "trending", "frenzy"}.at(index_); }

    int index_;
    SubTabRules rules_;
};

class SampleTabbedMenu : public BaseTabbedMenuTyped<SampleTab, SampleParameters> {
public:
    bool init(const SubTabRules& rules, std::optional<SampleTab> first) {
        // Stored before the base is initialised, so that createTabControllers finds the rules
        // whenever the base calls it. Otherwise it would build the default three tabs.
        rules_ = rules;
        const SampleParameters parameters(first);
        return BaseTabbedMenuTyped::init(&parameters);
    }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::PlayerProfile; }

private:
    std::string getPlistName() const override { return "MatchTabbedMenu.plist"; }
    void createTabControllers() override {
        for (int i = 0; i < rules_.count; ++i) addTab(std::make_unique<SampleSubTab>(i, rules_));
    }

    SubTabRules rules_;
};

class SubTabs : public HudTest {
protected:
    SampleTabbedMenu& open(const SubTabRules& rules, std::optional<SampleTab> first = std::nullopt) {
        // The field is a plain pointer that keeps nothing alive, so a test must not use the menu
        // after clearing the screens.
        menu = createObjectFunction<SampleTabbedMenu>(rules, first);
        hud().showTab(menu);
        settle();
        return *menu;
    }

    std::string title() const {
        const auto& titles = menu->node("headerTitleHolder").getChildren();
        // A title left behind by a switch makes two children. The returned text then fails any
        // comparison with a file name.
        return titles.size() == 1 ? dynamic_cast<Sprite&>(*titles[0]).getFileName() : "not one title";
    }

    // Badges carry the index of their tab as their tag.
    bool hasBadge(int index) const { return menu->node("tabBarNotificators").getChildByTag(index)->isVisible(); }

    SampleTabbedMenu* menu = nullptr;
};

TEST_F(SubTabs, ATapSwitchesPageTitleAndBadgeWithTouchesBlockedMeanwhile) {
    open({.withNews = SampleTab::Trending});
    EXPECT_TRUE(hasBadge(1));
    screenshot("sub_tabs");

    // This tab is already selected, so the tap does nothing and leaves no event among the
    // analytics checked below.
    player.tap("mainTab");
    player.tap("trendingTab");
    // Nothing has settled yet, so the switch is still running and holds its block.
    EXPECT_FALSE(QELLayer::getTouchEnabledOnScreen());
    settle();

    EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
    EXPECT_TRUE(player.sees("trendingPage"));
    EXPECT_FALSE(player.sees("mainPage"));
    EXPECT_THAT(title(), testing::EndsWith("title_trending.webp"));
    // The rule still asks for a badge on this tab, so it is the visit that has hidden it.
    EXPECT_FALSE(hasBadge(1));
    EXPECT_LT(menu->node("tabBarSelectedBackground").getWorldPosition().distance(menu->getTabIconWorldPosition(1)),
              0.1);
    EXPECT_THAT(analytics("ButtonClicked"), ElementsAre(HasField("Name", "trendingTab")));
    screenshot("sub_tabs_switched");
}

TEST_F(SubTabs, ClosingInTheMiddleOfASwitchLeavesTheScreenTappable) {
    open({});
    player.tap("frenzyTab");
    hud().clearAllPopups();
    // The switch can no longer finish and lift its block itself, so clearing must do it.
    EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
}

TEST_F(SubTabs, OneThatRefusesGivesWayToTheFirstAndOpensOnlyByForce) {
    // The menu is asked to start on the tab that refuses, and falls back to index 0.
    open({.refusing = SampleTab::Trending}, SampleTab::Trending);
    EXPECT_TRUE(player.sees("mainPage"));
    EXPECT_THAT(title(), testing::EndsWith("Logo.webp"));

    player.tap("trendingTab");
    EXPECT_EQ(menu->getSelectedTabType(), SampleTab::Cards);

    EXPECT_TRUE(menu->selectTabIfDifferent(1, false, nullptr, true));
    EXPECT_TRUE(player.sees("trendingPage"));
}

TEST_F(SubTabs, ASingleOneHasNoRowAndCanStillBeReopened) {
    // The requested tab has index 2 and does not exist here, so the single one opens instead.
    open({.count = 1}, SampleTab::Frenzy);
    EXPECT_FALSE(player.sees("tabBar"));

    menu->getCurrentTabMenu()->exitMenu();
    // The menu notices at the next frame that its page has gone.
    player.step();
    EXPECT_EQ(menu->getCurrentTabMenu(), nullptr);

    menu->selectTab(0, true, false);
    menu->openSelectedTab(true);
    // Selecting and then opening must together give one page, not two on top of each other.
    EXPECT_EQ(player.count("mainPage"), 1);
}

/// The real footer, over blank screens.
class SampleFooter : public MainMenuFooter {
    QELLayer* createTab(int tab, const BaseTabParameters*) override {
        BlankScreen* screen = BlankScreen::create();
        screen->setName("screen" + std::to_string(tab));
        return screen;
    }
};

class Footer : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Runs after the base has set up the HUD, because it needs the HUD's own footer and its
        // parent node.
        replaceFooter();
    }

    void replaceFooter() {
        // The HUD's own footer is hidden, not removed, and the sample one goes into the same
        // parent.
        HudFooter::get().setVisible(false);
        footer = createObjectFunction<SampleFooter>(Size{});
        MainLayer::get().node("footer").addChild(footer);
        // Tests start from tab 1, opened without a tap.
        footer->openTab(MainFooterTab::Match, false, MenuOpenCause::Direct, false);
    }

    bool looksSelected(int tab) const {
        const Node& disc = footer->node("front_%d", tab);
        // Halfway through an animation a tab fails at least one of these checks. Scale is compared
        // with a small tolerance because it is a float.
        return disc.isVisibleInTree() && disc.getOpacity() == 255 &&
               std::abs(disc.getScale() - QELLayer::scaled(1)) < 0.001f &&
               footer->node("selectedIcon_%d", tab).getOpacity() == 255;
    }

    SampleFooter* footer = nullptr;
};

TEST_F(Footer, ATapClosesEverythingAndAnimatesToItsTabIgnoringOthersMeanwhile) {
    hud().showMenu(BlankScreen::create(), Show::AtOnce);
    player.tap("tab_1");
    // Tab 1 was already selected, so tapping it leaves the menu above it open.
    EXPECT_EQ(hud().getActiveMenusForActiveTab(), 1);

    player.tap("tab_2");
    player.wait(0.15);
    // At 0.15 seconds the old tab no longer looks selected and the new one does not yet.
    EXPECT_FALSE(looksSelected(1) || looksSelected(2));
    screenshot("footer_switching");
    player.tapOver("tab_0");
    settle();

    EXPECT_EQ(hud().getTopActiveObject()->getName(), "screen2");
    EXPECT_FALSE(player.sees("screen1"));
    EXPECT_TRUE(looksSelected(2));
    EXPECT_FALSE(player.sees("front_1"));
    // One event in all: neither the opening in the setup, nor the tap on the selected tab, nor the
    // ignored tap on tab 0 has added another.
    EXPECT_THAT(analytics("MenuOpened"), ElementsAre(HasField("Name", "Chat")));
}

TEST_F(Footer, TheSelectedShopTabStillClosesWhatLiesOverIt) {
    player.tap("tab_0");
    hud().showMenu(BlankScreen::create(), Show::AtOnce);
    // Unlike tab 1, this tab reacts when it is already selected: it closes the menu and reports a
    // second opening.
    player.tap("tab_0");

    EXPECT_EQ(hud().getTopActiveObject()->getName(), "screen0");
    EXPECT_THAT(analytics("MenuOpened"), ElementsAre(HasField("Placement", "HUD"), HasField("Placement", "HUD")));
}

TEST_F(Footer, ABadgeOutlivesARestartAndFadesOnlyOnceItsTabHasBeenLookedAt) {
    // The player is already on this tab, so it gets no badge.
    footer->addNotificator(MainFooterTab::Match, false);
    EXPECT_FALSE(player.sees("notificator_1"));
    footer->addNotificator(MainFooterTab::Stories, false);
    restart();
    // The restart leaves the HUD with its own footer, so the sample one is made again. The badge
    // must come from stored state.
    replaceFooter();
    EXPECT_TRUE(player.sees("notificator_2"));
    screenshot("footer_badge");

    player.tap("tab_2");
    // One second on the tab is too short to count as a look, so the badge is still there after
    // leaving.
    player.wait(1);
    player.tap("tab_1");
    player.wait(3);
    EXPECT_TRUE(player.sees("notificator_2"));

    player.tap("tab_2");
    // Three seconds are enough, and the stored state is cleared along with the badge.
    player.wait(3);
    EXPECT_FALSE(player.sees("notificator_2"));
    EXPECT_FALSE(MainMenuFooterController::getTabNotificatorState(MainFooterTab::Stories));
}

TEST_F(Footer, MatchingComesBackWholeWhenTheProfileClosesInTheMiddleOfTheAnimation) {
    footer->playerProfileMenuOpened();
    EXPECT_EQ(footer->getCurrentTab(), MainFooterTab::None);
    // Stops shortly after the deselecting animation began, so closing the profile has to reverse a
    // half-finished one.
    player.wait(0.03);

    postNotification("profileMenuFullScreenClosed");
    settle();

    EXPECT_EQ(footer->getCurrentTab(), MainFooterTab::Match);
    EXPECT_TRUE(looksSelected(1));
}

TEST_F(Footer, ForgetsAMenuThatIsGone) {
    EXPECT_NE(footer->getCurrentTabMenu(), nullptr);
    hud().clearAllPopups();
    // The footer lets go of the menu at the next frame, so the pointer it returns does not point
    // at a screen that has gone.
    player.step();
    EXPECT_EQ(footer->getCurrentTabMenu(), nullptr);
}

using ReadingDisplay = HudTest;

TEST_F(ReadingDisplay, TakesTheFooterAwayUntilItSlidesBack) {
    // Measured while the footer is in place, since the tab can't be seen later. It serves both as
    // the spot to tap and as the place to come back to.
    const Vec2 rest = player.placeOf("tab_0");
    MainLayer::get().setupForReadingDisplay();
    player.tapAt(rest);
    EXPECT_FALSE(player.sees("tab_0"));
    // The tap landed where the tab used to be and must not open it.
    EXPECT_THAT(analytics("MenuOpened"), IsEmpty());

    MainLayer::get().setupForMainDisplay();
    player.wait(0.1);
    // The footer slides in from outside, so after a tenth of a second the tab is still out of
    // sight.
    EXPECT_FALSE(player.sees("tab_0"));
    settle();
    EXPECT_LT(player.placeOf("tab_0").distance(rest), 0.001);
}

}  // namespace
