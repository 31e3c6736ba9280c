#include "Base/layout/QELLayer.h"
#include "custom_dates/offer/CustomDateOfferController.h"
#include "custom_dates/ui/ChooseCustomDateMenu.h"
#include "tests/custom_dates/CustomDatesTest.h"
#include "tests/story/OnStage.h"

using engine::Size;

namespace {

/// Every screen of the event, on a tall phone and on a short one, each kept within the margins.
class CustomDateScreens : public CustomDatesTest, public testing::WithParamInterface<Size> {
protected:
    CustomDateScreens() : CustomDatesTest(GetParam()) {}

    void shot(const std::string& name) {
        player.wait(1);
        screenshot("custom_date_" + name + "_" + std::to_string(static_cast<int>(GetParam().height)));
    }

    /// A button keeps to the screen, clear of its lower margin.
    void expectInSight(std::string_view name) {
        const engine::Rect box = player.node(name).getWorldBoundingBox();
        EXPECT_GE(box.minY(), QELLayer::scaled(16)) << name;
        EXPECT_LE(box.maxY(), static_cast<float>(GetParam().height)) << name;
    }

    /// The map has brought the chosen date's pin into the room between the header and the card over the map.
    void expectPinAbove(std::string_view pin, std::string_view card) {
        const engine::Rect box = player.node(pin).getWorldBoundingBox();
        EXPECT_GE(box.minY(), player.node(card).getWorldBoundingBox().maxY()) << pin << " under " << card;
        EXPECT_LE(box.maxY(), player.node("ChooseCustomDateMenu").getWorldBoundingBox().maxY()) << pin;
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, CustomDateScreens, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

TEST_P(CustomDateScreens, EveryStepOfTheRoadFitsTheScreen) {
    start(dating({{kSam, kDatable}, {kNora, kDatable - 1}}, 100));
    openCard();
    shot("card");
    player.tap("infoButton");
    player.until("descriptionNode");
    shot("info");
    player.tap("closeButton");
    player.untilGone("descriptionNode");
    player.tap("giftButton");
    player.until("Challenges");
    shot("challenges");
    player.tap("exitButton");
    player.untilGone("Challenges");

    player.tap("Start a date");
    player.until("Who will you take on a date?");
    shot("choose_npc");
    expectInSight("keepSwipingButton");
    // Sam's picture is at the left and Nora's at the right: either way the button keeps clear of the love meter.
    for (const std::string side : {"0", "1"}) {
        EXPECT_FALSE(player.node("loveMeterProgress_" + side)
                         .getWorldBoundingBox()
                         .intersects(player.node("dateButton_" + side).getWorldBoundingBox()))
            << side;
    }
    player.tap("Nora Callahan");
    player.until("LowIntimacyLevelPopup");
    shot("low_intimacy");
    player.tap("Keep chatting");
    player.untilGone("LowIntimacyLevelPopup");

    player.tap("dateButton_0");
    player.until("Where shall we go?");
    EXPECT_TRUE(player.sees("The Rooftop"));
    EXPECT_TRUE(player.sees("The Park"));
    shot("map");
    player.tap("datePin_85002");
    player.until("collectedLovePoints");
    shot("locked_date");
    expectInSight("OK");
    expectPinAbove("datePin_85002", "lockedCard");
    player.tap("OK");
    player.untilGone("collectedLovePoints");
    player.wait(1);
    player.tap("datePin_85001");
    player.until("Let's go!");
    shot("mood");
    expectInSight("goButton");
    expectPinAbove("datePin_85001", "moodCard");
    // The map knows its pins by their dates: the chosen one stays, and the others have gone.
    const auto& map = player.node<ChooseCustomDateMenu>("ChooseCustomDateMenu");
    EXPECT_EQ(map.getSelectedPinIndex(85002), 1u);
    EXPECT_EQ(map.getSelectedPinIndex(1), std::nullopt);
    EXPECT_FALSE(player.sees("datePin_85002"));
    player.tap("Romantic");
    player.tap("Let's go!");
    player.until("Wear this");
    shot("closet");
    player.tap("Wear this");
    player.until("Wear this");
    player.tap("Wear this");
    player.until("PCToNPCClosetTransitionMenu");
    shot("pc_to_npc");
    player.tap("Tap to continue");
    player.until("Wear this");
    player.tap("Wear this");
    player.until("CustomDateClosetCompletedTransitionMenu");
    shot("transition");
    // The couple is drawn at the phone's scale, as the rest of the screen is.
    const auto& transition = player.node<QELLayer>("CustomDateClosetCompletedTransitionMenu");
    for (const char* holder : {"playerModelNode", "NPCModelNode"}) {
        ASSERT_EQ(transition.node(holder).getChildrenCount(), 1) << holder;
        EXPECT_FLOAT_EQ(transition.node(holder).getChildren().front()->getScale(), QELLayer::ipadRetinaScaleFactor)
            << holder;
    }

    readUntil("Make a wish on the first star.");
    shot("story_choice");
    player.tap("Make a wish on the first star.");
    readUntil("*neither of you looks at the time.");
    EXPECT_EQ(speakerInSight(), kSam) << "the date stays through the last line";
    shot("story_narration");
}

// The names of the pins' places lie over the map, in the player's language, and move with it. On the date, a line
// that names the date is translated as it is written, and the name put into the translation.
TEST_P(CustomDateScreens, TheMapAndTheDateSpeakThePlayersLanguage) {
    java.language = "es";
    start(dating({{kSam, kDatable}}, 100));
    openCard();
    player.tap("Empezar una cita");
    player.tap("dateButton_0");
    player.until("¿Adónde vamos?");
    EXPECT_TRUE(player.sees("La azotea"));
    EXPECT_TRUE(player.sees("El parque"));
    EXPECT_FALSE(player.sees("The Rooftop"));
    shot("map_es");
    player.tap("datePin_85001");
    player.until("¡Vamos!");
    EXPECT_TRUE(player.sees("La azotea"));
    shot("mood_es");

    player.tap("Romántico");
    player.tap("¡Vamos!");
    player.tap("Me lo pongo");
    player.until("Me lo pongo");
    player.tap("Me lo pongo");
    player.tap("Toca para continuar");
    player.tap("Me lo pongo");
    readUntil("Qué bonito es esto, Sam.");
    EXPECT_FALSE(player.sees("*beautiful up here*"));
    shot("rooftop_line_es");
    // The choice is reported in the story's own words. The report is made as the chosen answer's animation ends and
    // Sam replies, a second or more after the tap, and leaves with the next batch from then.
    readUntil("Pide un deseo a la primera estrella.");
    player.tap("Pide un deseo a la primera estrella.");
    player.until("Dime el tuyo y yo te digo el mío.");
    EXPECT_THAT(
        sent(RequestType::CustomDateChoiceMade),
        testing::ElementsAre(AllOf(HasField("Question", "The first star is out, and so is dessert. Which do I go for?"),
                                   HasField("Answer", "Make a wish on the first star."))));
}

TEST_P(CustomDateScreens, TheOfferAndItsShopCellFitTheScreen) {
    start(dating({{kSam, kDatable}}));
    openCard();
    player.tap("Start a date");
    player.until("Date night pass");
    shot("offer");
    expectInSight("purchaseButton");
    player.tap("closeButton");
    player.untilGone("CustomDatesOfferPopup");
    player.tap("Shop");
    player.scrollTo("buyBtnOffer");
    shot("shop_cell");
    EXPECT_TRUE(player.sees("CustomDatePackageCell"));
    EXPECT_TRUE(player.sees("$4.99") || player.sees("€4.99"));
}

}  // namespace
