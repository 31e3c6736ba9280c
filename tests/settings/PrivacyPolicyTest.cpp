#include "settings/privacy/PrivacyPolicyMenu.h"
#include "tests/support/HudTest.h"

namespace {

using PrivacyPolicy = HudTest;

TEST_F(PrivacyPolicy, AsAPopupItListsItsSectionsInOrderAndOpensItsLinks) {
    hud().showPopup(PrivacyPolicyMenu::create(/*firstTime=*/false), Show::Queued);
    settle();
    screenshot("privacy_popup");
    EXPECT_LT(player.placeOf("What we keep").y, player.placeOf("Purchases").y);

    player.scrollTo("termsOfServiceItem");
    player.tap("termsOfServiceItem");
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.openURL"), testing::ElementsAre("https://lumiq.game/terms"));
    player.tap("Back to the game");

    player.back();
    player.untilGone("PrivacyPolicyMenu");
}

class PrivacyPolicyOnAShortPhone : public HudTest {
protected:
    PrivacyPolicyOnAShortPhone() : HudTest(engine::Size(750, 1334)) {}
};

TEST_F(PrivacyPolicyOnAShortPhone, ThePopupAndItsButtonFitTheScreen) {
    hud().showPopup(PrivacyPolicyMenu::create(/*firstTime=*/false), Show::Queued);
    settle();
    screenshot("privacy_popup_short");
    // The title on top and the button at the foot are both in sight, so the finger reaches the button.
    EXPECT_TRUE(player.sees("Your privacy"));
    player.tap("okButton");
    player.untilGone("PrivacyPolicyMenu");
}

}  // namespace
