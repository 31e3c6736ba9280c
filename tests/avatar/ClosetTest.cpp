/*
 * Drives the dating closet as a popup with taps and swipes, and checks what the model wears, what
 * the player pays and when the closet reports back. The fixture shows the closet, and offerOutfits
 * then fills it with three outfits. Stepping through them changes the worn items as soon as the
 * screen settles, while a chosen look reaches applied and completions after a delay, so the tests
 * wait before they read those two.
 */
#include "avatar/closet/BaseDatingClosetMenu.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/render/Image.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardType.h"
#include "tests/support/HudTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int kFreeOutfit = 14001, kStylishOutfit = 14002, kPremiumOutfit = 14003, kPixie = 27109;

// Opens the model to the tests and makes kPremiumOutfit the special one, which the badge and the
// ticket test depend on.
class DateCloset : public BaseDatingClosetMenu {
public:
    using BaseClosetMenu::currentModel;
    bool isSpecialOutfit(int lookId) const override { return lookId == kPremiumOutfit; }
};

class Closet : public HudTest {
protected:
    using HudTest::HudTest;

    void SetUp() override {
        HudTest::SetUp();
        closet = createObjectFunction<DateCloset>();
        closet->shownAsPopup = true;
        closet->onLookApplied = [this](int lookId) { applied.push_back(lookId); };
        // The closet is handed a copy, not the look object that PlayerState holds.
        closet->setInitialPlayerLook(*PlayerState::get().currentPlayerLook->copy());
        hud().showMenu(closet, Show::AtOnce);
    }

    // The order matters: the closet opens on the first outfit, so one left arrow wraps round to
    // kPremiumOutfit and a second reaches kStylishOutfit.
    void offerOutfits() {
        closet->openWithType(ChangeLookType::Outfit, {{kFreeOutfit, 0}, {kStylishOutfit, 2}, {kPremiumOutfit, 4}},
                             [this] { ++completions; });
    }

    void step(std::string_view arrow) {
        player.tap(arrow);
        settle();
    }

    // The set is sorted by id, so ElementsAre has to list the items in ascending order.
    std::set<int> worn() const { return closet->currentModel().getLook()->getAllItems(); }

    DateCloset* closet = nullptr;
    std::vector<int> applied;
    int completions = 0;
};

TEST_F(Closet, BuyingAnOutfitCostsItsPriceOnceAndLeadsToTheNextChoice) {
    offerOutfits();
    step("leftArrow");
    screenshot("closet_premium");
    EXPECT_THAT(worn(), testing::Contains(kPremiumOutfit));
    EXPECT_TRUE(player.sees("Starlight") && player.sees("25") && player.sees("+4") && player.sees("Special"));

    const Vec2 button = player.placeOf("Wear this");
    // Two taps in a row must buy once: 100 gems less 25 leaves 75, where a second charge would
    // leave 50.
    player.tapAt(button);
    player.tapAt(button);
    player.wait(0.8);
    screenshot("closet_chosen");
    EXPECT_TRUE(player.sees("Outfit chosen!"));
    // The message comes before the completion: after 0.8 seconds the count is still 0, and after
    // 3.3 in all it is 1.
    EXPECT_EQ(completions, 0);

    player.wait(2.5);
    EXPECT_EQ(player.gems(), 75);
    EXPECT_EQ(completions, 1);

    // The empty entry is the choice of no new hairstyle, "Just as you are". The outfit bought
    // above must stay on under the new hair.
    closet->openWithType(ChangeLookType::Hairstyle, {{}, {kPixie, 1}}, {});
    player.until("Just as you are");
    step("rightArrow");
    screenshot("closet_hairstyle");
    EXPECT_THAT(worn(), ElementsAre(kPremiumOutfit, 23101, kPixie));
    player.tap("Wear this");
    player.wait(3.3);
    EXPECT_THAT(applied, ElementsAre(kPremiumOutfit, kPixie));
}

TEST_F(Closet, ATicketPaysForAnyOutfitButTheSpecialOne) {
    PlayerState::get().addGiftCountByType(RewardType::DateOutfit, 1);
    offerOutfits();
    // The special outfit is looked at first, with the ticket already in hand, to show that it is
    // not offered for free.
    step("leftArrow");
    EXPECT_FALSE(player.sees("Free with ticket"));

    step("leftArrow");
    screenshot("closet_ticket");
    player.tap("Free with ticket");
    player.wait(3.3);
    EXPECT_THAT(applied, ElementsAre(kStylishOutfit));
    EXPECT_EQ(player.gems(), 100);
    EXPECT_FALSE(PlayerState::get().isGiftByTypeAvailable(RewardType::DateOutfit));
}

TEST_F(Closet, ASwipeStepsAndATapOnTheModelLowersTheDescription) {
    offerOutfits();
    // A drag over a tenth of the width is still a tap, which lowers the description; the one over
    // four tenths below is a swipe.
    player.drag({0.5f, 0.3f}, {0.4f, 0.3f});
    player.wait(0.6);
    EXPECT_THAT(worn(), testing::Contains(kFreeOutfit)) << "Too short for a swipe; it counts as a tap";
    screenshot("closet_lowered");
    EXPECT_FALSE(player.sees("Easy evening"));

    // A tap beside the model must not bring the description back; the next one, on the model,
    // does.
    player.tapAt({0.05f, 0.2f});
    settle();
    EXPECT_FALSE(player.sees("Easy evening"));
    player.tapAt({0.5f, 0.4f});
    settle();
    EXPECT_TRUE(player.sees("Easy evening"));

    player.drag({0.7f, 0.3f}, {0.3f, 0.3f});
    settle();
    EXPECT_THAT(worn(), testing::Contains(kStylishOutfit));
}

class ClosetOnAShortPhone : public Closet {
protected:
    ClosetOnAShortPhone() : Closet(Size(750, 1334)) {}
};

TEST_F(ClosetOnAShortPhone, TheModelTheBadgeAndTheButtonsEachHaveTheirRoom) {
    offerOutfits();
    step("leftArrow");
    screenshot("closet_premium_short");
    const Rect badge = player.node("specialBadgePlaceholder").getWorldBoundingBox();
    const Rect model = closet->currentModel().getWorldBoundingBox();
    // Y grows upwards, so the model's top must not pass the badge's lower edge.
    EXPECT_LE(model.maxY(), badge.minY());
    const Image screen = player.screenshot();
    EXPECT_EQ(screen.at(10, screen.size().height - 10).rgb(), Color3B(0x1C, 0x0E, 0x2C))
        << "The footer is out of sight";
}

}  // namespace
