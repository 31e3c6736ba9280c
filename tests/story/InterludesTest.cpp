/*
 * Shows the screens that come between the parts of a story one at a time and checks what each
 * leaves behind: a callback that was run, gems that were added, a node back in its place or a chat
 * that opened. Most are put straight on the HUD with made-up contents, so no chapter has to be
 * read to reach them. Time is part of the checks, as several of these screens go on by themselves
 * after an animation.
 */
#include "Base/content/GameProfile.h"
#include "Base/downloads/BaseDatingDownloadController.h"
#include "Base/hud/HudLayer.h"
#include "npcs/state/NPCState.h"
#include "store/gifts/AnimatedIntimacyGift.h"
#include "store/rewards/GemsResource.h"
#include "story/loading/DateLoadingMenu.h"
#include "story/meters/EndDateOverlay.h"
#include "story/popups/ConversationEndMenu.h"
#include "tests/texting/ChatTest.h"

using namespace engine;

namespace {

class Interludes : public ChatTest {
protected:
    static std::shared_ptr<GameResource> gems(int amount) {
        return std::make_shared<GemsResource>(ValueMap{{"amount", amount}});
    }
};

// The notification is posted twice on purpose. The menu must hand over at the first and ignore the
// second, even though it is still on its way out.
TEST_F(Interludes, TheDateLoadingScreenStartsItsDownloadAndHandsOverOnce) {
    start(returningPlayer());
    int starts = 0;
    int handOvers = 0;
    HudLayer::get().showPopup(DateLoadingMenu::create([&] { ++starts; }, [&] { ++handOvers; }, false), Show::AtOnce);
    player.wait(2);
    screenshot("date_loading");
    for (int times = 0; times < 2; ++times) postNotification(kNotificationStoryDownloadFinished);
    player.untilGone("DateLoadingMenu");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(handOvers, 1);
}

// Nothing is tapped. The gift has to open, pay its 20 gems and leave by itself, which brings the
// player to 120.
TEST_F(Interludes, APlainLevelOpensItsGiftByItself) {
    start(returningPlayer().with([] { startChatWith(kSam).intimacyLevelIndex = 2; }));
    HudLayer::get().showCollectPopup(AnimatedIntimacyGift::create(gems(20), kSam, {}, {}, 0), Show::AtOnce);
    player.wait(5.5);
    screenshot("intimacy_plain");
    player.untilGone("AnimatedIntimacyGift");
    EXPECT_EQ(player.gems(), 120);
}

TEST_F(Interludes, ACustomDatesBoxGoesBackToWhereItCameFrom) {
    start(returningPlayer());
    auto* gift = AnimatedGift::create(gems(5), /*withGiftBox=*/true, AnimatedGift::BoxColor::CustomDate,
                                      AnimatedGift::BoxAnimationBehavior::ReturnToSource);
    gift->addOverlayWithDuration(0);
    gift->setGiftNodeInitialValues(player.node("swipeRightBtn"));
    // Read after the gift has been placed on the button and before the enter animation moves it.
    // Taken any later, it would not be the place to return to.
    const Vec2 home = gift->node("giftNode").getPosition();
    HudLayer::get().showCollectPopup(gift, Show::AtOnce);
    gift->runEnterAnimation();
    player.wait(2.8);
    screenshot("gift_custom_date");
    player.tap("collectButton");
    player.wait(1.2);
    EXPECT_NEAR(gift->node("giftNode").getPositionY(), home.y, 1);
}

// Looks on both sides of the two seconds: at 1.8 the callback must not have run, and at 2.2 it
// must have.
TEST_F(Interludes, TheEndOfADateDarkensTheScreenForTwoSeconds) {
    start(chattingWithSam());
    openChat();
    bool over = false;
    HudLayer::get().getStoryNode().addChild(EndDateOverlay::create([&] { over = true; }));
    player.wait(1.8);
    screenshot("end_date_overlay");
    EXPECT_FALSE(over);
    player.wait(0.4);
    EXPECT_TRUE(over);
}

// Sam is the one whose chapter has ended, so the first cell belongs to Nora, the player's only
// match.
TEST_F(Interludes, TheEndOfAChapterOffersTheOneMatchWhoIsOnline) {
    start(returningPlayer().matchedWith("Nora"));
    HudLayer::get().showPopup(ConversationEndMenu::create(*GameProfile::get().getNPCWithId(kSam)), Show::AtOnce);
    player.wait(1);
    screenshot("conversation_end_one");
    player.tap("npcCellSmall_0");
    player.until("TextingMenu");
}

}  // namespace
