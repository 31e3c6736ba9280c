#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/values/ValueAccessors.h"
#include "settings/profile_editor/PickQuoteMenu.h"
#include "settings/profile_editor/PickTraitMenu.h"
#include "settings/profile_editor/PickZodiacMenu.h"
#include "shell/state/PlayerState.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty, testing::Pair;

namespace {

/// Hears what the pickers tell as they close.
struct Picks : ObserverEventHandler {
    std::vector<std::string> quotes;
    std::vector<std::pair<int, int>> traits;
    std::vector<int> zodiacs;

    /// Once the game runs.
    void listen() {
        addObserver(kNotificationPickQuoteExit, [this](const std::string& quote) { quotes.push_back(quote); });
        addObserver(kNotificationPickTraitExit, [this](const std::pair<int, int>& pick) { traits.push_back(pick); });
        addObserver(kNotificationPickZodiacExit, [this](int id) { zodiacs.push_back(id); });
    }
};

/// The running game, with a picker opened over the match screen as the profile editor opens it.
class Pickers : public MatchingTest {
protected:
    using MatchingTest::MatchingTest;

    void open(QELLayer* picker, std::string_view name) {
        picks.listen();
        HudLayer::get().showMenu(picker, Show::AtOnce);
        player.until(name);
        player.wait(1);
    }
    static std::string quote(int index) {
        return valueVectorForKey(PlayerState::getParameters(), "quotes").at(index).asString();
    }

    Picks picks;
};

TEST_F(Pickers, ASignIsToldOnceAsThePickerCloses) {
    start(holding({kOwen}));
    open(PickZodiacMenu::create(), "PickZodiacMenu");
    screenshot("pick_zodiac");
    player.tap("Leo");
    player.untilGone("PickZodiacMenu");
    EXPECT_THAT(picks.zodiacs, ElementsAre(505));

    open(PickZodiacMenu::create(), "PickZodiacMenu");
    player.tap("backButton");
    player.untilGone("PickZodiacMenu");
    EXPECT_THAT(picks.zodiacs, ElementsAre(505));
}

TEST_F(Pickers, OnlyATraitThatNoSlotHoldsCanBePicked) {
    start(holding({kOwen}).with([] { PlayerState::get().collectedTraits = {607}; }));
    open(PickTraitMenu::create(2, {601, 602, 603}), "PickTraitMenu");
    screenshot("pick_trait");
    player.tapOver("Curious");
    player.wait(1);
    EXPECT_TRUE(player.sees("PickTraitMenu"));
    EXPECT_THAT(picks.traits, IsEmpty());

    player.tap("Bookish");
    player.untilGone("PickTraitMenu");
    EXPECT_THAT(picks.traits, ElementsAre(Pair(2, 607)));
}

TEST_F(Pickers, TheQuotePickerMarksTheCurrentQuoteAndTellsTheTappedOneUntranslated) {
    start(holding({kOwen}));
    open(PickQuoteMenu::create(quote(1)), "PickQuoteMenu");
    screenshot("pick_quote");
    player.tap("exitButton");  // Without a tap, the current quote is picked again.
    player.untilGone("PickQuoteMenu");
    EXPECT_THAT(picks.quotes, ElementsAre(quote(1)));

    // What a label shows is no quote of the list: nothing is marked, and nothing is told.
    open(PickQuoteMenu::create("Aquí por buenas historias y mejor café."), "PickQuoteMenu");
    player.tap("exitButton");
    player.untilGone("PickQuoteMenu");
    EXPECT_THAT(picks.quotes, ElementsAre(quote(1)));

    open(PickQuoteMenu::create(quote(1)), "PickQuoteMenu");
    player.tap(quote(2));
    player.untilGone("PickQuoteMenu");
    EXPECT_THAT(picks.quotes, ElementsAre(quote(1), quote(2)));
}

TEST_F(Pickers, ATouchThatPicksNoQuoteLeavesNoneToTell) {
    start(holding({kOwen}));
    const auto closeAfter = [this](const std::function<void()>& touch) {
        open(PickQuoteMenu::create(quote(1)), "PickQuoteMenu");
        touch();
        player.wait(1);
        ASSERT_TRUE(player.sees("PickQuoteMenu")) << "a touch that picks nothing leaves the picker open";
        player.tap("exitButton");
        player.untilGone("PickQuoteMenu");
    };

    // A drag that begins on a quote, the marked one or another, scrolls and picks nothing.
    for (const int index : {1, 2}) {
        closeAfter([&] {
            const Vec2 from = player.placeOf(quote(index));
            player.drag(from, from - Vec2(0, 0.08f), 0.5);
        });
    }
    // A tap on the card's title, beside the list, and one on the dim around the card.
    closeAfter([this] { player.tap("Your favourite quote"); });
    closeAfter([this] { player.tapAt({0.5f, 0.97f}); });
    EXPECT_THAT(picks.quotes, IsEmpty());
}

}  // namespace
