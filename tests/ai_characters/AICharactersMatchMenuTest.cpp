/*
 * Drives the AI tab of the match screen by taps and by the texts and nodes on view, taking
 * screenshots on the way. A test prepares a save with aiPlayer, boots it with start and goes to
 * the tab with openPage; with the tutorial still unseen, the game opens the tab itself. The
 * derived fixtures change the language or the phone's size before the game starts, and the
 * parameterised suite repeats its walk through the cards on a tall and a short phone.
 */
#include <fmt/format.h>

#include "Base/content/GameProfile.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "npcs/state/NPCState.h"
#include "tests/ai_characters/AICharactersTest.h"

using namespace engine;

namespace {

/// The AI tab of the match screen, opened as the game opens it.
class AICharactersPage : public AICharactersTest {
protected:
    using AICharactersTest::AICharactersTest;

    // Waits for the menu to exist and then one second more, so that taps and screenshots do not
    // hit a page that has only just appeared.
    void openPage() {
        AICharactersController::get().openAIMatchTab();
        player.until("AICharactersMatchMenu");
        player.wait(1);
    }
    /// A tap on the card's picture turns it over, to its profile.
    void flipTheCard() {
        // The text waited for is on Juno's card, which both callers open first. The Spanish card
        // test taps the same spot itself, because it has to wait for a different text per
        // character.
        player.tapAt({0.5f, 0.35f});
        player.until("I map the night sky*");
        player.wait(1);
    }
};

TEST_F(AICharactersPage, AStoryThatIsNotDoneGreysItsAISelfAndATapSaysWhy) {
    // Being matched with Sam while his story is unfinished is the state that keeps his AI self
    // locked. The popup then has no match left to offer.
    start(aiPlayer().matchedWith("Sam"));
    openPage();
    EXPECT_TRUE(player.sees("They remember you"));
    EXPECT_TRUE(player.sees("New faces"));
    screenshot("ai_match_menu");

    player.tap("Sam Whitaker");
    player.until("AICharactersLockedPopup");
    player.wait(1);
    EXPECT_TRUE(player.sees("Unlock Sam!"));
    EXPECT_FALSE(player.sees("MATCH"));  // Sam is matched already, so the popup only informs.
    screenshot("ai_locked_popup");
}

TEST_F(AICharactersPage, AnUnmatchedStoryNPCsAISelfOffersTheMatch) {
    start(aiPlayer());
    openPage();
    player.tap("Sam Whitaker");
    player.until("AICharactersLockedPopup");
    player.wait(1);
    screenshot("ai_locked_popup_match");
    player.tap("MATCH");
    player.untilGone("AICharactersLockedPopup");
    // The popup's button matches kSam, the story character, and not kAISam. His AI self stays
    // closed until that story is finished.
    player.until([] { return isMatched(kSam); }, "Sam to be matched");
}

TEST_F(AICharactersPage, ANewCharacterOpensLargeAndALikeMatches) {
    start(aiPlayer());
    openPage();
    player.tap("Juno Avery");
    player.until("FocusedNPCProfileMenu");
    // The button does the work of a like. A new character has no story to finish first, so the
    // match follows directly.
    player.tap("swipeRightBtn");
    player.until("She likes you too");
    player.wait(3);
    EXPECT_TRUE(player.sees("Juno Avery"));
}

TEST_F(AICharactersPage, ACharactersCardBackShowsItsTraitsUnderTheirHeading) {
    start(aiPlayer());
    openPage();
    player.tap("Juno Avery");
    player.until("FocusedNPCProfileMenu");
    player.wait(1);
    flipTheCard();
    screenshot("ai_card_back");
    EXPECT_TRUE(player.node("traitsCaption").isVisible());
    EXPECT_EQ(player.textOf("label_0"), "Curious");
    EXPECT_EQ(player.textOf("label_1"), "Funny");
}

TEST_F(AICharactersPage, ACardBackWithoutTraitsShowsNoHeadingForThem) {
    // Emptying the traits in the shared profile before the card is opened gives a character
    // without traits and needs no extra sample content.
    start(aiPlayer().with([] { GameProfile::get().getProfile(kJuno, tables::kAICharacters)->traits.clear(); }));
    openPage();
    player.tap("Juno Avery");
    player.until("FocusedNPCProfileMenu");
    player.wait(1);
    flipTheCard();
    EXPECT_FALSE(player.sees("MY TRAITS"));
    EXPECT_FALSE(player.sees("traitMenu_0"));
}

TEST_F(AICharactersPage, TheTutorialOpensTheTabAtTheStartAndIsShownOnce) {
    // openPage is not called here: with the tutorial unseen, start alone must lead to the tab.
    start(aiPlayer(/*tutorialShown=*/false));
    player.until("AICharactersTutorialMenu");
    player.wait(1);
    EXPECT_TRUE(player.sees("Chat about anything"));
    screenshot("ai_tutorial");
    // One tap turns one page, so the loop waits for the next page's text before tapping again.
    // Three taps lead from the first page to the fourth, and the tap after the loop closes the
    // tutorial.
    for (std::string_view page : {"They remember you", "New faces", "Type or pick"}) {
        player.tap("AICharactersTutorialMenu");
        player.until(page);
    }
    player.wait(1);
    screenshot("ai_tutorial_last");
    player.tap("AICharactersTutorialMenu");
    player.untilGone("AICharactersTutorialMenu");
    EXPECT_TRUE(UIGameState::get().aiCharactersTutorialShown);
    EXPECT_TRUE(player.sees("AICharactersMatchMenu"));
}

TEST_F(AICharactersPage, TheInfoButtonExplainsTheFeature) {
    start(aiPlayer());
    openPage();
    player.tap("infoButton");
    player.until("Chat with anyone");
    player.wait(1);
    screenshot("ai_info_page");
}

class AICharactersPageInSpanish : public AICharactersPage {
protected:
    // The language is set after the base SetUp and before the test calls start, so the game is in
    // Spanish from its first screen.
    void SetUp() override {
        AICharactersPage::SetUp();
        java.language = "es";
    }
};

TEST_F(AICharactersPageInSpanish, TheCardTagsSayWhichKindOfCharacterEachIs) {
    start(aiPlayer());
    openPage();
    screenshot("ai_match_menu_es");
    EXPECT_TRUE(player.sees("IA de tu historia"));
    // The two are Juno and Kai, who have no story counterpart; Sam's card carries the other tag.
    EXPECT_EQ(player.count("IA nueva"), 2);
}

/// Each character's card, on both phones: the front with the quote, the back with "about me".
class AICharacterCardsInSpanish : public AICharactersPage, public testing::WithParamInterface<Size> {
protected:
    AICharacterCardsInSpanish() : AICharactersPage(GetParam()) {}
    void SetUp() override {
        AICharactersPage::SetUp();
        java.language = "es";
    }
};

TEST_P(AICharacterCardsInSpanish, SayTheCharactersOwnWordsInSpanish) {
    struct Card {
        const char* name;
        const char* quote;
        const char* aboutMe;
    };
    const Card cards[] = {
        {"Sam Whitaker", "Recuerdo cada pedido*", "Sigo en Second Rise*"},
        {"Juno Avery", "Pregúntame por las estrellas*", "Me gano la vida dibujando*"},
        {"Kai Moreno", "Surf al amanecer*", "En verano doy clases de surf*"},
    };
    // Sam's story is played to its end first. Otherwise a tap on his card would bring up the
    // locked popup, and the wait for FocusedNPCProfileMenu would not be met.
    start(aiPlayer().matchedWith("Sam").with([] {
        NPCState& story = *NPCState::get(kSam);
        while (story.anyConversationLeft()) story.finishConversation(QRSTime::currentTimeServer());
    }));
    // Heights of 1792 and 1334 give "tall" and "short". The word goes into the screenshot names,
    // so the two runs do not overwrite each other's pictures.
    const std::string size = GetParam().height > 1500 ? "tall" : "short";
    for (const Card& card : cards) {
        SCOPED_TRACE(card.name);
        openPage();
        player.tap(card.name);
        player.until("FocusedNPCProfileMenu");
        player.until(card.quote);
        player.wait(1);
        screenshot(fmt::format("ai_card_{}_{}_es", card.name, size));
        player.tapAt({0.5f, 0.35f});
        player.until(card.aboutMe);
        player.wait(1);
        screenshot(fmt::format("ai_card_back_{}_{}_es", card.name, size));
        // The English heading must be gone as well, not just the character's own words translated.
        EXPECT_FALSE(player.sees("ABOUT ME"));
        // The card has to be closed before the next round, which starts from the tab again.
        player.back();
        player.untilGone("FocusedNPCProfileMenu");
    }
}

INSTANTIATE_TEST_SUITE_P(BothPhones, AICharacterCardsInSpanish, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& size) { return size.param.height > 1500 ? "Tall" : "Short"; });

class AICharactersPageOnAShortPhone : public AICharactersPage {
protected:
    AICharactersPageOnAShortPhone() : AICharactersPage(Size(750, 1334)) {}
};

TEST_F(AICharactersPageOnAShortPhone, BothRowsFitBetweenHeaderAndFooter) {
    // The tutorial is left unseen so that its first page can be checked on the short screen too;
    // Skip then leaves it without paging through.
    start(aiPlayer(/*tutorialShown=*/false).matchedWith("Sam"));
    player.until("Chat about anything");
    player.wait(1);
    screenshot("ai_tutorial_short");
    player.tap("Skip");
    player.untilGone("AICharactersTutorialMenu");
    openPage();
    screenshot("ai_match_menu_short");
    player.tap("infoButton");
    player.until("Chat with anyone");
    player.wait(1);
    screenshot("ai_info_page_short");
}

}  // namespace
