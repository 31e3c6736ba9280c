/*
 * Tests the confirm-and-cancel popups in their small, large and icon layouts, through the taps and
 * keys that a player would use. The fixture builds a small popup whose callbacks append a word to
 * one shared list, shows it through the HUD, and the tests compare that list with the expected
 * order. Flags on a popup are set after it is built and before it is shown. The layout tests
 * compare world bounding boxes, where y grows upwards, and clear the popups after each variant so
 * that the next one is measured alone.
 */
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "settings/popups/IconGenericPopup.h"
#include "settings/popups/LargeGenericPopup.h"
#include "settings/popups/SmallGenericPopup.h"
#include "tests/support/HudTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

LocalizedText text(const char* english) {
    return LocalizedText::createAndTranslate(english);
}

class GenericPopups : public HudTest {
protected:
    // The callback keeps `this` and the bare pointer `what`, so it must not outlive the fixture,
    // and `what` should be a string literal or something that lives as long.
    QELLayer::Callback note(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }

    // Hands back a popup that is not on screen yet, so a test can still change its flags before
    // show(). An empty `cancel` makes a popup with a single button.
    BaseGenericPopup& dialog(const char* confirm = "Unmatch", const char* cancel = "Not yet") {
        BaseGenericPopup* popup =
            SmallGenericPopup::create(text("Unmatch Sam?"), text("Your chat and your photos of Sam will be put away."),
                                      text(confirm), note("confirm"), text(cancel), note("cancel"));
        popup->closedCallback = note("closed");
        return *popup;
    }

    // The list is cleared before the popup goes up, not after, so a word recorded while it
    // appears, such as "shown", is kept, and words from an earlier popup are not.
    void show(BaseGenericPopup& popup) {
        heard.clear();
        hud().showPopup(&popup, Show::Queued);
        settle();
    }

    std::vector<std::string> heard;
};

// Each row builds a fresh popup, leaves it by one route and compares the whole list, so a callback
// that runs twice, or in the wrong order, fails the row. Note the order: a button closes the popup
// first and then answers, while the back key with cancelOnExit answers first.
TEST_F(GenericPopups, EachWayOutRunsItsCallbacksOnceAndInOrder) {
    const auto confirm = [this] { player.tap("Unmatch"); };
    const auto cancel = [this] { player.tap("Not yet"); };
    const auto outside = [this] { player.tapAt({0.5f, 0.85f}); };
    const auto backKey = [this] { player.back(); };
    const auto exitButton = [this] { player.tap("exitButton"); };
    const struct {
        const char* name;
        // The one flag that the row changes, or null to leave the popup at its defaults.
        bool BaseGenericPopup::*toggledFlag;
        std::function<void()> act;
        std::vector<std::string> expected;
    } cases[] = {
        {"confirm", nullptr, confirm, {"closed", "confirm"}},
        {"confirm without an animation", &BaseGenericPopup::implodeOnDisappear, confirm, {"closed", "confirm"}},
        {"confirm where exits cancel", &BaseGenericPopup::cancelOnExit, confirm, {"closed", "confirm"}},
        {"cancel where exits cancel", &BaseGenericPopup::cancelOnExit, cancel, {"closed", "cancel"}},
        {"outside", nullptr, outside, {"closed", "cancel"}},
        {"outside, exiting", &BaseGenericPopup::outsideTouchExits, outside, {"closed"}},
        {"the header's button", nullptr, exitButton, {"closed"}},
        {"back key where exits cancel", &BaseGenericPopup::cancelOnExit, backKey, {"cancel", "closed"}},
    };
    for (const auto& [name, flag, act, expected] : cases) {
        SCOPED_TRACE(name);
        BaseGenericPopup& popup = dialog();
        // The flag is negated, not set, so a row always tests the opposite of the default,
        // whichever value the default has.
        if (flag) popup.*flag = !(popup.*flag);
        show(popup);
        act();
        settle();
        EXPECT_THAT(heard, ElementsAreArray(expected));
        // Whatever the route, nothing may be left on top and touches must work again, or the next
        // row would start in a disturbed state.
        EXPECT_EQ(hud().getTopActiveObject(), nullptr);
        EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
    }
}

// After the tap the list holds "shown" alone: neither "closed" nor "cancel" was added, so the
// popup is still up.
TEST_F(GenericPopups, OneThatInsistsIgnoresTapsBesideItAndHasNoExitButton) {
    BaseGenericPopup& popup = dialog();
    popup.ignoreOutsideTouch = true;
    popup.showExitButton = false;
    popup.shownCallback = note("shown");
    show(popup);
    screenshot("generic_popup_small");

    player.tapAt({0.5f, 0.85f});
    EXPECT_THAT(heard, ElementsAre("shown"));
    EXPECT_FALSE(player.sees("exitButton"));
}

// The same spot runs "cancel" on a popup with two buttons. With one button there is nothing to
// cancel, so the tap counts as the confirmation.
TEST_F(GenericPopups, ALoneButtonIsCentredAndATapBesideThePopupConfirms) {
    show(dialog("OK", ""));
    EXPECT_FALSE(player.sees("cancelBtn"));
    // Places are fractions of the screen, so 0.5 is the middle of its width.
    EXPECT_NEAR(player.placeOf("confirmBtn").x, 0.5, 0.001);

    player.tapAt({0.5f, 0.85f});
    EXPECT_THAT(heard, ElementsAre("closed", "confirm"));
}

// With showPrice() the confirm text appears in purchaseLabel, the ordinary button label is hidden,
// and the gem balance comes into sight.
TEST_F(GenericPopups, APriceReplacesTheConfirmTextAndBringsTheBalance) {
    BaseGenericPopup& popup = dialog("UNLOCK 20");
    popup.showPrice();
    popup.swapButtons();
    show(popup);
    screenshot("generic_popup_price");

    EXPECT_EQ(player.textOf("purchaseLabel"), "UNLOCK 20");
    EXPECT_FALSE(player.sees("confirmBtnLabel"));
    EXPECT_TRUE(player.sees("gems_label"));
    // The smaller x is further left: after swapButtons() the confirm button stands to the left of
    // the cancel button.
    EXPECT_LT(player.placeOf("confirmBtn").x, player.placeOf("cancelBtn").x);
}

TEST_F(GenericPopups, TheSmallLayoutClosesUpAroundALineOrTwo) {
    const struct {
        const char* name;
        const char* title;
        const char* description;
    } popups[] = {
        {"one_line", "Leaving so soon?", "Sam is waiting by the lanterns."},
        {"two_lines", "Unmatch Sam?", "Your chat and your photos of Sam will be put away."},
        {"untitled", "", "Your chat and your photos of Sam will be put away."},
    };
    for (const auto& [name, title, description] : popups) {
        SCOPED_TRACE(name);
        BaseGenericPopup* popup =
            SmallGenericPopup::create(text(title), text(description), text("Unmatch"), {}, text("Not yet"));
        show(*popup);
        screenshot(std::string("generic_popup_small_") + name);

        // The text sits close under the title, or the card's top, and close over the buttons.
        const Rect card = popup->rootNode().getWorldBoundingBox();
        const Rect words = popup->node("descriptionLabel").getWorldBoundingBox();
        const Rect buttons = popup->node("confirmBtn").getWorldBoundingBox();
        const Node& heading = popup->node("titleLabel");
        // The gap runs from the title's lower edge down to the top of the text, or from the card's
        // top edge when the title is hidden. A title whose lower edge is at 500 over a text that
        // tops out at 480 gives 20; a negative result means that the boxes overlap.
        const float above =
            (heading.isVisibleInTree() ? heading.getWorldBoundingBox().minY() : card.maxY()) - words.maxY();
        EXPECT_GT(above, -QELLayer::scaled(4));
        // The untitled card gets the wider limit, 90 against 40, because its gap is measured from
        // the card's edge and so includes the margin inside the card.
        EXPECT_LT(above, QELLayer::scaled(heading.isVisibleInTree() ? 40 : 90));
        EXPECT_GT(words.minY() - buttons.maxY(), QELLayer::scaled(8));
        EXPECT_LT(words.minY() - buttons.maxY(), QELLayer::scaled(60));
        hud().clearAllPopups();
    }
}

TEST_F(GenericPopups, TheSmallLayoutGrowsWithALongTextAndKeepsItsWordsAtTheirSize) {
    const LocalizedText question = text(
        "Are you sure you want to proceed with deleting your account and all of your game progress?\nPlease select "
        "\"Yes\" if you want to proceed with deletion, or \"No\" if you want to keep your account. This process is "
        "irreversible.");
    BaseGenericPopup* popup = SmallGenericPopup::create(text("Delete Account"), question, text("Yes"), {}, text("No"));
    show(*popup);
    screenshot("generic_popup_small_long");

    const auto& words = popup->node<Label>("descriptionLabel");
    // Equal sizes mean that the label did not shrink its words to make them fit, so the room has
    // to come from a taller card. The checks below make sure that this card still fits its popup.
    EXPECT_FLOAT_EQ(words.getRenderingFontSize(), words.getFontSize());
    const Rect card = popup->rootNode().getWorldBoundingBox();
    const Rect box = words.getWorldBoundingBox();
    EXPECT_LT(box.maxY(), popup->node("titleLabel").getWorldBoundingBox().minY());
    EXPECT_GT(box.minY(), popup->node("confirmBtn").getWorldBoundingBox().maxY());
    EXPECT_LT(card.maxY(), popup->getContentSize().height);
    EXPECT_GT(card.minY(), 0);
}

TEST_F(GenericPopups, TheLargeLayoutStacksItsPartsWithOrWithoutAnIcon) {
    const LocalizedText story = text(
        "Sam has been waiting by the lanterns since sunset, with two coffees and a story that gets better every time. "
        "Leave now, and you will have to start the evening again.");
    const LocalizedText line = text("Sam is waiting by the lanterns.");
    const auto withIcon = [&](const char* title, const LocalizedText& description) {
        return IconGenericPopup::create(Sprite::create("footer_sale_seal.webp"), text(title), description,
                                        text("Leave"), {}, text("Stay"), {}, true);
    };
    const struct {
        const char* name;
        // All six popups are built before the first is shown, so the table holds on to each of
        // them until its turn comes.
        AutoManagedPtr<BaseGenericPopup> popup;
        bool shortText;
    } popups[] = {
        {"large", LargeGenericPopup::create(text("Leaving so soon?"), story, text("OK")), false},
        {"large_short", LargeGenericPopup::create(text("Leaving so soon?"), line, text("OK")), true},
        {"icon", withIcon("Leaving so soon?", story), false},
        {"icon_short", withIcon("Leaving so soon?", line), true},
        {"icon_untitled", withIcon("", story), false},
        {"icon_untitled_short", withIcon("", line), true},
    };
    // Height of the latest card with the long story. The rows come in pairs, long before short, so
    // each short card is compared with the long one of its own layout. A new row has to keep that
    // order.
    float longCard = 0;
    for (const auto& [name, popup, shortText] : popups) {
        SCOPED_TRACE(name);
        show(*popup);
        screenshot(std::string("generic_popup_") + name);

        // A one-line text takes four lines less room than the story, and the card closes up around it.
        const float card = popup->rootNode().getContentSize().height;
        if (shortText) {
            EXPECT_LT(card, longCard - QELLayer::scaled(120));
        } else {
            longCard = card;
        }

        // Goes through the parts from the bottom up. `floor` is the top edge of the last part
        // measured, and the next part has to start above it, give or take 8 scaled units. If the
        // button ends at 300 and the scale is 1, the description must start above 292.
        float floor = 0;
        for (const char* part : {"confirmBtn", "descriptionLabel", "titleLabel", "iconNode"}) {
            const Node& node = popup->node(part);
            // A part that takes no room is passed over and leaves `floor` as it was: a hidden
            // title, or an iconNode with nothing in it.
            if (!node.isVisibleInTree() || (node.getName() == "iconNode" && node.getChildren().empty())) continue;
            EXPECT_GT(node.getWorldBoundingBox().minY(), floor - QELLayer::scaled(8)) << part;
            floor = node.getWorldBoundingBox().maxY();
        }
        hud().clearAllPopups();
    }
}

}  // namespace
