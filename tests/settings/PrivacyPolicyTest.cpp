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
    EXPECT_THAT(java.calls("OrvaAndroidFunctions.openURL"), testing::SizeIs(1));

    player.back();
    player.untilGone("PrivacyPolicyMenu");
}

}  // namespace
