// A tap on a card, and the turn that it starts: one sequence of actions during which no touch reaches the screen.
// Counted from the tap, touches stay blocked 0.54 s for the first card of a turn, 0.71 s for a match and 1.31 s for a
// mismatch.

#include "Base/animation/AnimationController.h"
#include "Base/touch/Haptics.h"
#include "engine/actions/Actions.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/ui/MemoryGameMenu.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

namespace {

constexpr float kPressDuration = 0.07f;
constexpr float kPressedScale = 0.9f;
constexpr float kRaisedScale = 1.1f;
// Covers the press, the rise and the slow flip: 0.07 + 0.07 + 2 * 0.2 = 0.54 s. It must grow with
// any of them, or the next step would begin while the card is still turning.
constexpr float kShowRest = 0.54f;
constexpr float kMatchPause = 0.1f;
constexpr float kMatchExit = 0.2f;
// Shorter than kMatchExit, so touches return while the matched pair is still fading, 0.13 s before
// the fade ends.
constexpr float kMatchRest = 0.07f;
constexpr float kMismatchView = 0.5f;
// Leaves room for the fast flip back, which takes 0.2 s.
constexpr float kMismatchRest = 0.27f;
constexpr float kLabelPulse = 0.07f;

}  // namespace

void MemoryGameMenu::cardClicked(MenuItem& button) {
    // The button's tag is the card's position, so a tag outside the board is ignored, as are taps
    // after time has run out or on a card that is already open.
    const int position = button.getTag();
    MemoryGameController& controller = MemoryGameController::get();
    if (position < 0 || position >= kCards || controller.getCurrentGameSecondsRemaining() <= 0 ||
        controller.isCardOpen(position))
        return;

    // Must be read before cardSelected, which makes this tap part of the controller's state. An
    // empty value means that this card opens the turn and there is nothing to compare.
    const std::optional<int> first = controller.getFirstOpenCard();
    MemoryGameController::Judgement judgement = controller.cardSelected(position);
    // The controller has already judged the turn; the steps below only show it. Touches stay off
    // until the sequence gives them back.
    setTouchEnabledOnScreen(false);

    std::vector<Action*> steps;
    showCard(steps, position);
    triggerHapticFeedbackForEvent("onMemoryCardTapped", 1);
    if (first) {
        if (judgement.matched) {
            animateMatchedCards(steps, position, *first, judgement.pairsFound);
            WwiseWrapper::get().playUISoundEffect("arcadesfx_stepsuccessful");
        } else {
            animateMismatchedCards(steps, position, *first);
        }
    }
    // Touches return before the win callback runs, so whatever it opens does not meet a blocked
    // screen.
    steps.push_back(call([this] { setTouchEnabledOnScreen(true); }));
    if (judgement.onWon) steps.push_back(call(std::move(judgement.onWon)));
    runAction(sequence(steps));
}

// Appends to the caller's sequence and starts nothing itself. The card shrinks to 0.9 of its
// resting scale, rises to 1.1 and then turns over. It stays raised until a match, a mismatch or
// resetAppearance brings it down.
void MemoryGameMenu::showCard(std::vector<Action*>& steps, int position) {
    steps.push_back(call([this, position] {
        holder(position).runAction(sequence(scaleTo(kPressDuration, kPressedScale * cardBaseScale),
                                            scaleTo(kPressDuration, kRaisedScale * cardBaseScale),
                                            call([this, position] { flipCard(position, /*slow=*/true); })));
    }));
    steps.push_back(delay(kShowRest));
}

void MemoryGameMenu::animateMatchedCards(std::vector<Action*>& steps, int second, int first, int pairsFound) {
    steps.push_back(call([this, second, first, pairsFound] {
        animateFoundMatchesLabel(pairsFound);
        for (int position : {second, first}) {
            if (Node* clip = node("particlesHolder_%d", position).getChildByTag(kMatchHolderTag))
                AnimationController::animateParticles(*clip, "memory_card_match_sparkle.plist", true);
        }
    }));
    steps.push_back(delay(kMatchPause));
    steps.push_back(call([this, second, first] { animateMatchedCardsExit(second, first); }));
    steps.push_back(delay(kMatchRest));
}

void MemoryGameMenu::animateMatchedCardsExit(int second, int first) {
    for (int position : {second, first}) {
        // Run on the holders and not as steps of the turn, so the sequence does not wait for them.
        holder(position).runAction(easeInOut(scaleTo(kMatchExit, cardBaseScale), 2));
        if (Node* coloured = front(position).getChildByTag(kColouredPictureTag))
            coloured->runAction(fadeOut(kMatchExit));
    }
    // Delayed by the length of the fade, so the tap is felt as the pair settles.
    runAction(sequence(delay(kMatchExit), call([] { triggerHapticFeedbackForEvent("onMemoryCardsMatched", 1); })));
}

void MemoryGameMenu::animateMismatchedCards(std::vector<Action*>& steps, int second, int first) {
    // Gives the player half a second to see both pictures before they turn back.
    steps.push_back(delay(kMismatchView));
    steps.push_back(call([this, second, first] {
        for (int position : {second, first}) {
            holder(position).runAction(scaleTo(kPressDuration, cardBaseScale));
            flipCard(position, /*slow=*/false);
        }
    }));
    steps.push_back(delay(kMismatchRest));
}

void MemoryGameMenu::setFoundMatchesLabel(std::optional<int> pairsFound) {
    // The list's size stands in when no count is given. The ten in the text is half of kCards and
    // must change with it.
    const auto found = pairsFound.value_or(static_cast<int>(MemoryGameController::get().getMatchedPairs().size()));
    setLabel("foundPairsAmount", std::to_string(found) + "/10");
}

void MemoryGameMenu::animateFoundMatchesLabel(int pairsFound) {
    setFoundMatchesLabel(pairsFound);
    Node& label = node("foundPairsAmount");
    // The label is at rest when this is read: its pulse ends 0.54 + 0.14 = 0.68 s after the tap,
    // and touches return at 0.71 s. Reading it in mid-pulse would make the label grow with each
    // match.
    const float scale = label.getScale();
    label.runAction(sequence(scaleTo(kLabelPulse, 1.1f * scale), scaleTo(kLabelPulse, scale)));
}
