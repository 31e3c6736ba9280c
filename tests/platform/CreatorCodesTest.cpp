/*
 * Enters creator codes in the shop and checks the reply on screen, in the request to the server
 * and in the "CodeEntered" event. The tests open the section first, since the edit box and the
 * buttons are found there, and redeem() waits for the server's reply before anything is compared.
 * An accepted code is kept in MarketingState and outlives a restart until its three days are over.
 */
#include "Base/server/RequestType.h"
#include "Base/server/ResponseType.h"
#include "host/java/classes/MmpController.h"
#include "platform/creator_codes/CreatorCodesController.h"
#include "platform/marketing/MarketingState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::StartsWith;

namespace {

constexpr double kUntilTheReply = 2;
constexpr double kThreeDays = 3 * 86400;

class CreatorCodes : public GameTest {
protected:
    using GameTest::GameTest;

    // The section lies further down the shop, so the list is dragged up to it; the waits let the
    // shop open and the scrolling settle.
    void openTheSection() {
        player.tap("Shop");
        player.wait(2);
        player.drag({0.5f, 0.75f}, {0.5f, 0.35f});
        player.wait(1);
    }
    void redeem(const std::string& code) {
        player.tap("codeEditBox");
        // The line break ends the text entry before the redeem button is tapped.
        player.type(code + "\n");
        player.tap("redeemButton");
        player.wait(kUntilTheReply);
    }
    std::vector<ValueMap> codesEntered() const { return java.get<host::java::MmpController>().events("CodeEntered"); }
};

TEST_F(CreatorCodes, AnAcceptedCodeShowsItsCreatorAndCountsDownUntilItRunsOut) {
    start(returningPlayer());
    openTheSection();
    screenshot("creator_code_section");
    redeem("ABC");
    EXPECT_THAT(server.requests(RequestType::CheckCreatorCode),
                ElementsAre(AllOf(HasField("creatorCode", "ABC"), HasField("creatorCodePlatform", "Rodiz"))));
    EXPECT_TRUE(player.sees("Ava Bloom thanks you for your support!"));
    // Three days are 72 hours, and the wait for the reply has already used a few seconds, so the
    // label reads 71:59 and some seconds, which are left open.
    EXPECT_THAT(player.textOf("codeTimerLabel"), StartsWith("71:59:"));
    EXPECT_THAT(codesEntered(), ElementsAre(AllOf(HasField("CreatorName", "Ava Bloom"), HasField("Type", "Valid"))));
    screenshot("creator_code_active");

    restart();
    // Three full days on top of the time already used puts the code past its end, so the section
    // asks for a code again and the stored data is gone.
    player.wait(kThreeDays);
    openTheSection();
    EXPECT_TRUE(player.sees("Got a creator's code? Enter it to support them."));
    EXPECT_FALSE(MarketingState::get().activeCreatorCodeData);
}

TEST_F(CreatorCodes, ARejectedCodeLeavesTheActiveOneAndSaysSo) {
    start(returningPlayer().with(
        [] { MarketingState::get().setActiveCreatorCodeData("ABC", "Ava Bloom", "c", "Rodiz", 0); }));
    // The scripted reply carries an activation time of 0, which the game takes as a refusal of the
    // code.
    server.answerWith(RequestType::CheckCreatorCode, ResponseType::CreatorCodeChecked,
                      {{"activationTimestamp", 0}, {"creatorCode", "NOPE"}});
    openTheSection();
    // The box already holds the active code "ABC", so three backspaces clear it before the new one
    // is typed.
    redeem(std::string(3, '\b') + "NOPE");
    EXPECT_TRUE(player.sees("We don't know that code. Check it and try again."));
    EXPECT_THAT(codesEntered(), ElementsAre(AllOf(HasField("CreatorCode", "NOPE"), HasField("Type", "Invalid"))));
    screenshot("creator_code_rejected");
}

TEST_F(CreatorCodes, TheInfoButtonOpensThePageThatExplainsThem) {
    start(returningPlayer());
    openTheSection();
    player.tap("infoButton");
    player.until("CreatorCodesInfoMenu");
    player.wait(1);
    screenshot("creator_codes_info");
    EXPECT_TRUE(player.sees("Find a code"));
    player.tap("closeButton");
    player.untilGone("CreatorCodesInfoMenu");
}

class CreatorCodesOnAShortPhone : public CreatorCodes {
protected:
    CreatorCodesOnAShortPhone() : CreatorCodes(Size(750, 1334)) {}
};

// An active code adds the thanks and the timer, so the section is captured in that state; the
// screenshots show whether it fits.
TEST_F(CreatorCodesOnAShortPhone, TheSectionAndThePageFit) {
    start(returningPlayer());
    openTheSection();
    redeem("ABC");
    screenshot("creator_code_active_short");
    player.tap("infoButton");
    player.until("CreatorCodesInfoMenu");
    player.wait(1);
    screenshot("creator_codes_info_short");
}

}  // namespace
