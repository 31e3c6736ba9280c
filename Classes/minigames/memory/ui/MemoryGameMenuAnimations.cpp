// The board's animations between turns: flipping a card, the shuffle between games, the character's coming and going.

#include <numeric>

#include "Base/animation/AnimationController.h"
#include "Base/util/Shuffle.h"
#include "engine/actions/Actions.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/ui/MemoryGameMenu.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

namespace {

// Each of these two is half a flip, so a slow flip takes 0.4 s and a fast one 0.2 s. The rests in
// the turn sequences are sized to match.
constexpr float kSlowFlip = 0.2f;
constexpr float kFastFlip = 0.1f;
constexpr float kShuffleMove = 0.2f;
// One entry for each round of the shuffle. The rounds last 0.2 + 0.3 and 0.2 + 0.2, or 0.9 s
// together; resetAppearance adds the two entries by hand, so a third one must be added there too.
constexpr float kShufflePauses[] = {0.3f, 0.2f};
constexpr float kAfterShuffle = 0.5f;
constexpr float kCharacterExit = 0.24f;
constexpr std::string_view kNotificationAppearanceReset = "memoryGameMenuAppearanceReset";

}  // namespace

// Takes no direction: both faces get the flip, and the same call opens a card or closes it.
void MemoryGameMenu::flipCard(int position, bool slow) {
    const float half = slow ? kSlowFlip : kFastFlip;
    for (Node* face : {&node("cardBack_%d", position), &front(position)})
        face->runAction(AnimationController::getOrthogonalFlipAnimation(*face, half));
}

void MemoryGameMenu::animateShuffleCards() {
    setTouchEnabledOnLayer(false);
    WwiseWrapper::get().playUISoundEffect("arcadesfx_shufflecards");
    std::vector<int> order(kCards);
    std::vector<Action*> steps;
    for (float pause : kShufflePauses) {
        // Each round draws a fresh permutation, so every slot receives exactly one card: order[0]
        // = 7 sends card_7 to slot 0. Only the nodes move. A card keeps its number, by which the
        // rest of the board finds it.
        steps.push_back(call([this, order]() mutable {
            std::iota(order.begin(), order.end(), 0);
            shuffle(order);
            for (int slot = 0; slot < kCards; ++slot) {
                node("card_%d", order[slot]).runAction(easeInOut(moveTo(kShuffleMove, cardSlotPositions[slot]), 2));
            }
        }));
        steps.push_back(delay(kShuffleMove + pause));
    }
    steps.push_back(call([this] { setTouchEnabledOnLayer(true); }));
    runAction(sequence(steps));
}

void MemoryGameMenu::resetAppearance() {
    setFoundMatchesLabel();
    bool flipped = false;
    for (int position = 0; position < kCards; ++position) {
        // A card still face down needs no turning back. If that holds for all of them, the shuffle
        // starts without a delay.
        if (!front(position).isVisible()) continue;
        holder(position).setScale(cardBaseScale);
        flipCard(position, /*slow=*/false);
        flipped = true;
    }
    // The wait after the shuffle starts is 0.4 + 0.3 + 0.2 + 0.5 = 1.4 s, so the notification
    // comes 0.5 s after the cards have settled and touches are back.
    runAction(sequence(delay(flipped ? 2 * kFastFlip : 0), call([this] { animateShuffleCards(); }),
                       delay(kShuffleMove * 2 + kShufflePauses[0] + kShufflePauses[1] + kAfterShuffle),
                       call([] { postNotification(kNotificationAppearanceReset); })));
}

void MemoryGameMenu::runCharacterEnterAnimation() {
    node("characterWrapper").setVisible(true);
    MemoryGameController::animateCharacterNode(node("character"), node("characterBubble"), 0.5f, 0.3f, 0.2f, 0.15f);
}

void MemoryGameMenu::runCharacterExitAnimation() {
    Node& character = node("character");
    Node& wrapper = node("characterWrapper");
    // Read before the slide begins, because the character's position changes with it.
    const Vec2 home = character.getPosition();
    character.runAction(AnimationController::getAnimateDisappearTo(MoveDirection::Left, character, kCharacterExit));
    // Once hidden, the wrapper becomes opaque again and the character returns to its place.
    // Otherwise the next entrance would show a transparent wrapper with the character off to the
    // left.
    wrapper.runAction(sequence(fadeOut(kCharacterExit), hide(), call([&wrapper, &character, home] {
                                   wrapper.setOpacity(255);
                                   character.setPosition(home);
                               })));
}
