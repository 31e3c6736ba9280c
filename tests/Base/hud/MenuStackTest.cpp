/*
 * Checks the stack of tabs, menus and popups: which screen is on top, which ones wait in the
 * queue, and when touches are blocked. Screens are shown either at once or queued, and a queued
 * one starts when nothing holds it back. Leaving may take time, during which the screen blocks
 * input and the queue stands still. Tests keep their own pointers to the screens, so they can ask
 * about one after it has left the stack.
 */
#include "Base/hud/ExecutionController.h"
#include "Base/hud/MainLayer.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "settings/popups/SmallGenericPopup.h"
#include "tests/support/HudTest.h"

using namespace engine;

namespace {

using Screen = AutoManagedPtr<BlankScreen>;

class MenuStack : public HudTest {
protected:
    /// Stands in for a footer tab's menu.
    Screen showTab() {
        const Screen tab = BlankScreen::create();
        hud().showTab(tab);
        return tab;
    }

    // The answer "No" has no callback, so a test that counts answers sees "Yes" alone.
    void ask(const char* question, Show when, QELLayer::Callback onYes = {}) {
        hud().showPopup(SmallGenericPopup::create({}, LocalizedText(question), LocalizedText("Yes"), std::move(onYes),
                                                  LocalizedText("No")),
                        when);
    }
};

TEST_F(MenuStack, OfTwoQueuedPopupsTheSecondWaitsForTheFirstsExitDuringWhichNothingReacts) {
    const Screen tab = showTab();
    int answers = 0;
    ask("First?", Show::Queued, [&] { ++answers; });
    ask("Second?", Show::Queued);
    settle();
    EXPECT_TRUE(player.sees("First?"));
    EXPECT_FALSE(player.sees("Second?"));

    player.tap("No");
    // The first popup is now on its way out, so neither its other button nor the back key may have
    // an effect.
    player.tapOver("Yes");
    player.back();
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(QELLayer::getTouchEnabledOnScreen());
    EXPECT_FALSE(player.sees("Second?"));

    settle();
    EXPECT_FALSE(player.sees("First?"));
    EXPECT_TRUE(player.sees("Second?"));
    EXPECT_TRUE(hud().getTopActiveObject()->startedFromQueue);
    player.back();
    settle();
    // With both popups gone, the tab that lay beneath them is on top again.
    EXPECT_EQ(hud().getTopActiveObject(), tab.get());
}

TEST_F(MenuStack, ClearingEverythingInTheMiddleOfAnExitLeavesTheScreenTappable) {
    const Screen leaving = BlankScreen::createPopup();
    // The long exit makes sure that clearing happens while the screen's block on touches is still
    // in force.
    leaving->exitDuration = 5;
    hud().showPopup(leaving, Show::AtOnce);
    ask("Waiting?", Show::Queued);
    leaving->exitMenu();
    player.wait(0.1);

    hud().clearAllPopups();

    // The waiting popup was dropped as well. Had it stayed in the queue, it could now be on top.
    EXPECT_EQ(hud().getTopActiveObject(), nullptr);
    bool answered = false;
    ask("Still there?", Show::Queued, [&] { answered = true; });
    player.tap("Yes");
    // The tap gets through, so clearing has also lifted the block of the exit that it cut short.
    EXPECT_TRUE(answered);
}

TEST_F(MenuStack, AScreenThatLeavesLiftsOnlyItsOwnBlock) {
    const Screen first = showTab(), second = showTab();
    first->setTouchEnabledOnScreen(false);
    second->setTouchEnabledOnScreen(false);

    first->exitMenu();
    // The second screen's block is still there. A single shared flag would have been cleared by
    // the first screen's exit.
    EXPECT_FALSE(QELLayer::getTouchEnabledOnScreen());
    second->exitMenu();
    EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
}

TEST_F(MenuStack, MenusShareTheSlotAboveTheTabsAndPopupsTheOneAboveEverything) {
    showTab();
    const Screen menu = BlankScreen::create(), otherMenu = BlankScreen::create(), overPopup = BlankScreen::create();
    const Screen popup = BlankScreen::createPopup(), otherPopup = BlankScreen::createPopup();
    overPopup->type = MenuType::TraitsMenu;

    hud().showMenu(menu, Show::AtOnce);
    hud().showMenu(otherMenu, Show::AtOnce);
    hud().showPopup(popup, Show::AtOnce);
    hud().showCollectPopup(otherPopup, Show::AtOnce);
    hud().showMenu(overPopup, Show::Queued);

    // The two menus share slot 1 and the two popups slot 2. The screen of type TraitsMenu gets
    // slot 3 and so lies above the popups.
    EXPECT_THAT((std::vector{menu->queueSlot, otherMenu->queueSlot, popup->queueSlot, otherPopup->queueSlot,
                             overPopup->queueSlot}),
                testing::ElementsAre(1, 1, 2, 2, 3));
    // The tab itself is not counted, just the five screens over it.
    EXPECT_EQ(hud().getActiveMenusForActiveTab(), 5);
    EXPECT_EQ(hud().getTopMenuType(), MenuType::TraitsMenu);
    EXPECT_FALSE(hud().isMenuOpenInBackground(MenuType::ChatMenu));
    EXPECT_EQ(otherPopup->getGlobalZOrder(), 90);
}

TEST_F(MenuStack, AMenuHangsBelowTheHeaderAndAPopupIsCentred) {
    const Screen page = BlankScreen::create(), popup = BlankScreen::createPopup();
    page->showWithFooter = true;
    page->setContentSize(MainLayer::popupWithFooterSize());
    popup->positionOffsetY = 30;

    hud().showMenu(page, Show::AtOnce);
    hud().showPopup(popup, Show::AtOnce);

    // The page's lower edge rests on the upper edge of the footer, so the two don't overlap.
    EXPECT_NEAR(page->getWorldBoundingBox().minY(), MainLayer::get().node("footer").getContentSize().height, 0.01);
    EXPECT_EQ(popup->getWorldBoundingBox().origin, Vec2(0, 30));
}

TEST_F(MenuStack, NoWaitingScreenOvertakesAnother) {
    const Screen tab = showTab(), blocked = BlankScreen::create(), free = BlankScreen::create();
    // No other screen uses this slot, so the screen could start at once if the queue looked at
    // slots alone. It has to wait because another screen was queued before it.
    free->queueSlot = 5;
    hud().addMenu(blocked, Show::Queued);
    hud().addMenu(free, Show::Queued);
    EXPECT_FALSE(free->isRunning());

    tab->exitMenu();
    EXPECT_TRUE(blocked->isRunning());
}

TEST_F(MenuStack, AScreenIsListedTwiceOnlyWhereDuplicatesAreAllowed) {
    const Screen menu = BlankScreen::create();
    hud().showMenu(menu, Show::AtOnce);
    hud().showMenu(menu, Show::Queued);
    // The menu is already active, so asking for it again without permission for duplicates adds
    // nothing to the queue.
    EXPECT_EQ(ExecutionController::get().getQueueCount(), 0);
    hud().showMenu(menu, Show::AtOnce, Duplicate::Allow);
    EXPECT_EQ(ExecutionController::get().getActiveObjectCount(1), 2);

    menu->exitMenu();
    // One exit removes both entries of the same screen.
    EXPECT_EQ(hud().getTopActiveObject(), nullptr);
}

TEST_F(MenuStack, AScreenThatClosesWhileEnteringIsStartedOnce) {
    const Screen brief = BlankScreen::createPopup();
    int entrances = 0;
    brief->setOnEnterCallback([&] {
        // The first entrance closes the popup while it is still being started. A second start
        // would not close it again, so it would show in the count and also stay on top.
        if (++entrances == 1) brief->exitMenu();
    });

    hud().showPopup(brief, Show::Queued);

    EXPECT_EQ(entrances, 1);
    EXPECT_EQ(hud().getTopActiveObject(), nullptr);
}

TEST_F(MenuStack, APopupNeverEndsUpWaitingBehindTheTab) {
    showTab();
    const Screen plain = BlankScreen::create();
    hud().showPopup(plain, Show::Queued);
    plain->exitMenu();

    const Screen first = BlankScreen::createPopup(), second = BlankScreen::createPopup();
    const Screen third = BlankScreen::createPopup();
    hud().showPopup(first, Show::Queued);
    ASSERT_TRUE(first->isRunning());

    // Asked for in the instant between the first popup and the second.
    hud().showPopup(second, Show::Queued);
    ObserverEventHandler listener;
    listener.addObserver("qelLayerOnExit", [&] {
        // The listener must go first, or the exit of the second popup would ask for the third one
        // again.
        listener.removeAllObservers();
        hud().showPopup(third, Show::Queued);
    });
    first->exitMenu();
    // Once the second popup has left, the third must start, although it was asked for while the
    // first was leaving and the tab is still open.
    second->exitMenu();
    EXPECT_TRUE(third->isRunning());
}

TEST_F(MenuStack, ExitingEverythingAsksEachScreenOnceAndDropsTheQueue) {
    const Screen tab = showTab(), popup = BlankScreen::createPopup(), waiting = BlankScreen::createPopup();
    tab->exitDuration = popup->exitDuration = 0.3f;
    hud().showPopup(popup, Show::Queued);
    hud().showPopup(waiting, Show::Queued);

    hud().exitAllMenus();
    // Both exits take 0.3 seconds, so the popup is still on top right after the call.
    EXPECT_EQ(hud().getTopActiveObject(), popup.get());
    settle();

    EXPECT_EQ(hud().getTopActiveObject(), nullptr);
    // A screen already on its way out must not be asked again when the one above it has finished.
    EXPECT_EQ(tab->timesAskedToExit, 1);
    EXPECT_EQ(popup->timesAskedToExit, 1);
}

TEST_F(MenuStack, TheBackKeyAloneDoesWhatTheTopScreenSays) {
    const Screen top = showTab();
    // The menu key is not the back key and must leave the screen open.
    Director::get().getInputDispatcher().pressKey(KeyCode::Menu);
    top->backKeyAction = BackKeyAction::Ignore;
    player.back();
    EXPECT_TRUE(top->isRunning());
    // Ignoring the key also means that no quit dialog is opened on the Java side.
    EXPECT_THAT(java.calls("Tessarine.showQuitGameDialog"), testing::IsEmpty());

    top->backKeyAction = BackKeyAction::AskToQuit;
    player.back();
    player.tap("Stay");
    EXPECT_TRUE(top->isRunning());

    top->backKeyAction = BackKeyAction::Close;
    player.back();
    EXPECT_FALSE(top->isRunning());
}

TEST_F(MenuStack, TheBackKeyClosesAvatarCreationBeforeAnyPopup) {
    const Screen closet = BlankScreen::create(), popup = BlankScreen::createPopup();
    MainLayer::get().openMenuOnFTUENode(closet);
    // The notification carries the closet, which marks it as the screen that the back key closes
    // first, even with a popup over it.
    postNotification("avatarCreateMenuOpen", closet.get());
    hud().showPopup(popup, Show::AtOnce);

    player.back();
    EXPECT_FALSE(closet->isRunning());
    EXPECT_TRUE(popup->isRunning());
    player.back();
    EXPECT_FALSE(popup->isRunning());
}

TEST_F(MenuStack, QuittingStartsNoWaitingPopup) {
    ask("Open?", Show::Queued);
    const Screen waiting = BlankScreen::createPopup();
    bool started = false;
    waiting->setOnEnterCallback([&] { started = true; });
    hud().showPopup(waiting, Show::Queued);

    // Quitting takes the open popup away, which would normally let the next one start.
    player.quit();

    EXPECT_FALSE(started);
}

}  // namespace
