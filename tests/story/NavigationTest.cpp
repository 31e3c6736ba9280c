/*
 * Tests the tools for moving around within a story: the history of snapshots that lets a reader go
 * back, the button that skips a chapter, and the debug menu that sets love points and opens a
 * chapter by its id. Each test starts in an open chat with Sam, which gives the tools a current
 * conversation to work on.
 */
#include "Base/hud/HudLayer.h"
#include "npcs/state/NPCState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/engine/navigation/ConversationNavigationController.h"
#include "story/engine/navigation/ConversationNavigationMenu.h"
#include "story/scene/ConversationMenu.h"
#include "tests/texting/ChatTest.h"

namespace {

class ConversationNavigation : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        start(chattingWithSam());
        openChat();
        player.wait(1);
    }

    ConversationNavigationController navigation;
};

TEST_F(ConversationNavigation, GoingBackRestoresASnapshotAndSkippingEndsTheChapter) {
    HudLayer::get().getStoryNode().addChild(ConversationNavigationMenu::create(navigation));
    const int chapter = ConversationController::get().getConversationId();
    ConversationState& state = *ConversationController::get().getCurrentConversationState();
    // The counter goes up before each push, so every snapshot can be told by its number. From a
    // start of s they hold s+1, s+2 and s+3, with the choice in the middle.
    for (const auto* type : {"", "choice", ""}) {
        ++state.scenesChange;
        navigation.pushConversation(chapter, type);
    }
    screenshot("conversation_navigation");
    EXPECT_EQ(navigation.findConversationHistory(chapter, "choice"), 2);

    const engine::AutoManagedPtr<ConversationState> restored = ConversationState::create(chapter);
    // Going back to the choice skips the newest snapshot and restores s+2, one less than the live
    // state's s+3. The first snapshot is left, so going back stays possible, though no longer to a
    // choice.
    navigation.popConversation(chapter, *restored, "choice");
    EXPECT_EQ(restored->scenesChange, state.scenesChange - 1);
    EXPECT_TRUE(navigation.canBack());
    EXPECT_FALSE(navigation.canBackToChoice());

    player.tap("skipButton");
    EXPECT_EQ(NPCState::get(kSam)->conversationsRead(), 1);
}

TEST_F(ConversationNavigation, TheDebugMenuSetsLovePointsAndJumpsToAChapter) {
    HudLayer::get().showPopup(ConversationMenu::get()->createContextualDebugMenu(), Show::AtOnce);
    // Two increases make 2 love points once Set is tapped. No chapter has been typed yet, so
    // opening one must end in the alert.
    for (const auto* button : {"increaseButton", "increaseButton", "Set", "Open chapter"}) player.tap(button);
    EXPECT_EQ(NPCState::get(kSam)->lovePoints, 2);
    player.until("Invalid conversation id");
    player.tap("Ok");
    player.wait(1);
    screenshot("conversation_debug");

    player.tapAt(player.placeOf("Open chapter") - engine::Vec2{0.4f, 0});  // The field beside it.
    player.type("10013\n");
    player.tap("Open chapter");
    player.until("Table's laid.*");
}

}  // namespace
