/*
 * Checks that a gift popup pays its gems once, whether it is collected, removed early or raised by
 * a watched video. The fixture notes the balance as it shows a gift and measures the gain from
 * there, so earlier gifts do not count.
 */
#include "Base/hud/header/HudHeader.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/GemsResource.h"
#include "store/rewards/PendingRewardController.h"
#include "tests/support/HudTest.h"

using namespace engine;

namespace {

class Gifts : public HudTest {
protected:
    static std::shared_ptr<GameResource> gems(int amount) {
        return std::make_shared<GemsResource>(ValueMap{{"amount", amount}});
    }

    void show(AnimatedGift* gift) {
        gemsBefore_ = player.gems();
        hud().showCollectPopup(gift, Show::AtOnce);
    }
    int gained() const { return player.gems() - gemsBefore_; }

private:
    int gemsBefore_ = 0;
};

TEST_F(Gifts, ABoxOpensAndPaysOnceWhenItsGemHasLanded) {
    auto* gift = AnimatedGift::create(PendingRewardController::get().addPendingGems(25), /*withGiftBox=*/true);
    bool closed = false;
    gift->closeCallback = [&] { closed = true; };
    gift->addOverlayWithDuration(0);
    gift->setGiftNodeInitialValues(HudHeader::get().getGemsNode());
    show(gift);
    gift->runEnterAnimation();
    player.wait(0.6);
    screenshot("gift_box");
    player.wait(2.2);
    screenshot("gift_box_open");
    EXPECT_EQ(player.textOf("rewardAmount"), "25");

    player.tap("collectButton");
    EXPECT_EQ(gained(), 0);
    // These taps come while the gem is still on its way, and must neither pay early nor pay again.
    for (int tap = 0; tap < 3; ++tap) player.tapAt({0.5f, 0.2f});
    player.until([&] { return closed; });
    settle();
    EXPECT_EQ(gained(), 25);
}

TEST_F(Gifts, ARemovedPopupStillPaysOnceAndLowersTheGemCounter) {
    const float counterZ = HudHeader::get().getGemsNode().getGlobalZOrder();
    // A value of -1 removes the popup without an exit; 0.1 and 0.4 remove it that many seconds
    // after the exit has begun.
    for (const double removedAfterTap : {-1.0, 0.1, 0.4}) {
        AutoManagedPtr<AnimatedGift> gift = AnimatedGift::create(gems(10), /*withGiftBox=*/false);
        show(gift);
        player.wait(1.5);
        if (removedAfterTap >= 0) {
            gift->exitMenu();
            player.wait(removedAfterTap);
        }
        gift->removeFromParent();
        player.wait(3);
        EXPECT_EQ(gained(), 10) << removedAfterTap;
        EXPECT_EQ(HudHeader::get().getGemsNode().getGlobalZOrder(), counterZ);
    }
}

TEST_F(Gifts, AVideoAddsItsBonusAndItsTimerCannotPayTwice) {
    auto* gift = AnimatedGift::create(gems(10), /*withGiftBox=*/false);
    int videos = 0;
    gift->setRewardedAdCallbacks([] { return true; }, [&] { ++videos; });
    show(gift);
    player.wait(1.6);
    screenshot("gift_with_video");
    player.tap("rewardButton");
    // The notification carries a function from the old amount to the new one, here 10 to 15.
    postNotification("adWatchedAnimatedGiftPopupUpdate", AnimatedGift::AdBonus([](int amount) { return amount + 5; }));
    settle();
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(player.textOf("rewardAmount"), "15");

    player.tapAt({0.5f, 0.2f});
    player.wait(0.5);
    // Touch is switched on again by hand, so that a second tap can arrive while the first one's
    // payment is under way.
    gift->setTouchEnabledOnScreen(true);
    player.tapAt({0.5f, 0.2f});
    player.wait(4);
    EXPECT_EQ(gained(), 15);
}

}  // namespace
