// The chat's thread: bubbles made from the texts, the stored interactions above them, scrolling, and the offer of
// more interactions that closes the thread when none are left.

#include <algorithm>
#include <ranges>

#include "Base/animation/AnimationController.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/util/StringHelpers.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AITextingInteractionsBubble.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/state/AICharactersNPCState.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/EditBox.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "story/scene/choices/ChoiceMenu.h"
#include "texting/bubbles/TextingNPCBubble.h"
#include "texting/bubbles/TextingPlayerBubble.h"
#include "texting/thread/BubbleStack.h"

using namespace engine;

namespace {

constexpr int kPlayer = 0;
constexpr int kHistoryBatch = 50;
constexpr float kNewBubbleDelay = 0.1f;
constexpr float kNewBubbleMove = 0.1f;
constexpr float kTailHandOver = 0.1f;

}  // namespace

void AITextingMenu::buildBubbleList() {
    // The order matters: the space supplies the scroll layer, which the bubble stack and the
    // scroller then both use.
    space_ = ThreadSpace::build(*this);
    scrollLayer_ = space_.scrollLayer;
    bubbles_ = std::make_unique<BubbleStack>(node("bubbleSpace"), *scrollLayer_);
    scroller_.emplace(*scrollLayer_, node<MenuItem>("downButton"));
    scroller_->resetDownButton();
    space_.refreshScrollableArea(*this);
    bubbles_->arrange();
}

// Typing

float AITextingMenu::getBubbleTypingSpeed(const Line& line) const {
    if (!AnimationController::areNewBubbleAnimationsEnabled()) {
        // Without the new animations, a line's own speed wins over the default, and the factor
        // scales either one. A line speed of 0 means unset: with a default of 2 and a factor of
        // 0.5 the result is 1.
        return (line.speed != 0 ? line.speed : typing_.defaultTypingSpeed) * typing_.typingSpeedFactor;
    }
    if (AnimationController::isNewBubbleAnimationTypeEnabled("constantSpeedEnabled")) {
        return typing_.constantSpeedSeconds;
    }
    return typing_.getSpeedByCharacterCount(line.text.size());
}

// Bubbles

void AITextingMenu::createAITextBubble(const std::string& text) {
    const auto line = makeManaged<Line>();
    // `animateTextingBubble` chooses the kind of bubble by this id; anything other than `kPlayer`
    // becomes a character's bubble.
    line->character = profile_->profileId;
    line->text = text;
    animateTextingBubble(
        *line, [this] { onAIMessageAnimationFinished(); }, /*isNew=*/true);
}

void AITextingMenu::createAndAnimatePlayerMessage(const std::string& text) {
    const auto line = makeManaged<Line>();
    line->text = text;
    // An AI text that comes while the player's bubble flies in waits for its landing.
    animateTextingBubble(
        *line, [this] { onAIMessageAnimationFinished(); }, /*isNew=*/true);
}

void AITextingMenu::animateTextingBubble(Line& line, Callback callback, bool isNew) {
    if (line.character == kPlayer) return createPlayerBubble(line, std::move(callback), isNew);
    // Stored texts get a typing time of 0, which `createNPCBubble` takes to mean no entrance
    // animation.
    createNPCBubble(line, isNew ? getBubbleTypingSpeed(line) : 0, std::move(callback), isNew);
}

void AITextingMenu::createNPCBubble(Line& line, float typingSeconds, Callback callback, bool isNew) {
    // Changes the line itself, so the bubble is built from text without leading whitespace.
    trimStart(line.text);
    TextingNPCBubble* bubble =
        TextingNPCBubble::create(line, typingSeconds, [this](float duration) { onLastBubbleSizeChanged(duration); });
    if (!bubble) return;
    showBubble(*bubble, std::move(callback), /*append=*/isNew, /*animate=*/typingSeconds > 0);
}

void AITextingMenu::createPlayerBubble(Line& line, Callback callback, bool isNew) {
    TextingPlayerBubble* bubble = TextingPlayerBubble::create(line);
    if (!bubble) return;
    if (isNew) {
        // The new bubble takes its animation values from where the answer was given: the edit box,
        // or the first choice button. Without a matching mode and control, the edit box's holder
        // stands in. Stored bubbles skip this because they are not animated.
        if (inputMode_ == AITextingResponseType::Typing && editBox_) {
            bubble->setAnimationVariables(*editBox_);
        } else if (inputMode_ == AITextingResponseType::Choice && choiceMenu_) {
            bubble->setAnimationVariables(choiceMenu_->node("short_free_0"));
        } else {
            bubble->setAnimationVariables(node("editBoxHolder"));
        }
    }
    showBubble(*bubble, std::move(callback), /*append=*/isNew, /*animate=*/isNew);
}

void AITextingMenu::showBubble(TextingBubble& bubble, Callback callback, bool append, bool animate) {
    // A prepended bubble waits for its batch to be laid out at once.
    if (!append) return bubbles_->prepend(bubble);

    // The offer stays the last bubble, whatever comes after it.
    const TextingBubble* last = offerBubble_ && &bubble != offerBubble_ ? offerBubble_ : nullptr;
    // A bubble that is not animated gets a move time of 0, while an animated one pushes the thread
    // up over `kNewBubbleMove`.
    bubbles_->append(bubble, getNewBubbleScaledHeight(bubble, animate), animate ? kNewBubbleMove : 0, kTailHandOver,
                     last);
    if (!animate) {
        if (callback) callback();
        return;
    }
    // Set before the animation starts, because `onLastBubbleSizeChanged` needs it to know which
    // bubble is growing.
    animatingBubble_ = &bubble;
    bubble.animateBubble(kNewBubbleDelay, [this, callback = std::move(callback)] {
        // Cleared before the callback, which may start the next queued text and set the pointer
        // anew; clearing it afterwards would lose that bubble. The callback's checks also count
        // this bubble as finished.
        animatingBubble_ = nullptr;
        if (callback) callback();
    });
    scrollDown();
}

float AITextingMenu::getNewBubbleScaledHeight(const TextingBubble& bubble, bool animate) const {
    // An animated bubble starts at its initial size and grows later, so only that much room is
    // made now: an initial height of 60 at a scale of 0.5 takes 30. Other bubbles take their full
    // height at once.
    if (animate) return bubble.getInitialSize().height * bubble.getScaleY();
    return bubble.getBoundingBox().size.height;
}

void AITextingMenu::onLastBubbleSizeChanged(float duration) {
    // Size changes reported when no bubble is animating are ignored.
    if (animatingBubble_) bubbles_->expand(*animatingBubble_, duration);
}

void AITextingMenu::setAllBubblePositions() {
    bubbles_->arrange();
}

// The stored interactions

void AITextingMenu::displayOldMessages() {
    const AICharactersNPCState* state = AICharactersController::get().activeNPCState;
    if (!state) return;

    const auto& interactions = state->loadedInteractions;
    const int stored = static_cast<int>(interactions.size());
    // The newest exchanges are at the end of the list and are shown first. With 120 stored and 30
    // shown, 90 are left and the batch is 50, so indices 89 down to 40 are added. The next call
    // finds 40 left and adds 39 down to 0. The clamp covers a shown count above the stored one.
    const int unshown = std::max(stored - displayedInteractionCount, 0);
    const int batch = std::min(unshown, kHistoryBatch);
    for (int index = unshown - 1; index >= unshown - batch; --index) {
        const AICharactersInteraction& interaction = interactions[index];
        // Each bubble goes on top of the thread, so an exchange is built from the bottom up: its
        // last AI text first, and the player's message last, above the replies.
        for (const std::string& text : std::views::reverse(interaction.aiMessages)) {
            const auto line = makeManaged<Line>();
            line->character = profile_->profileId;
            line->text = text;
            animateTextingBubble(*line, {}, /*isNew=*/false);
        }
        // The character may have opened the exchange: then the player said nothing.
        if (!interaction.playerMessage.empty()) {
            const auto line = makeManaged<Line>();
            line->text = interaction.playerMessage;
            animateTextingBubble(*line, {}, /*isNew=*/false);
        }
        ++displayedInteractionCount;
    }

    // The character's opening line belongs at the very top, so it waits until no older exchange is
    // left to fetch or to show. The flag keeps later calls from adding it twice.
    const bool everythingShown = state->getMissingInteractionsCount() == 0 && displayedInteractionCount >= stored;
    if (everythingShown && !firstMessageShown_ && !profile_->firstMessage.empty()) {
        firstMessageShown_ = true;
        const auto line = makeManaged<Line>();
        line->character = profile_->profileId;
        line->text = profile_->firstMessage;
        animateTextingBubble(*line, {}, /*isNew=*/false);
    }
    // Lays out the whole batch at once, as prepending leaves the positions open.
    setAllBubblePositions();
}

// Scrolling

void AITextingMenu::scrollDown(Callback callback) {
    scroller_->scrollDown(std::move(callback));
}

void AITextingMenu::onScrollAction() {
    scroller_->refreshDownButton();
}

bool AITextingMenu::onTouchBegan(const Touch& touch) {
    // No drag can begin while the thread scrolls by itself, so the player cannot pull against that
    // movement.
    if (scroller_->isScrolling() || !QELLayer::onTouchBegan(touch)) return false;
    scrollLayer_->onTouchBegan(touch);
    return true;
}

void AITextingMenu::onTouchMoved(const Touch& touch) {
    if (scrollLayer_->getTopPositionY() <= 0) {
        scrollLayer_->onTouchMoved(touch);
        // Bubble 0 is the topmost. Once its position is at or below the upper edge of the window,
        // the player has reached the start of what is shown, and older exchanges are requested.
        // This can happen on several moves of the same drag.
        if (!bubbles_->empty() && (*bubbles_)[0].getWorldPosition().y <= Director::get().getWinSize().height) {
            AICharactersController::get().loadOlderInteractions();
        }
    }
    scroller_->refreshDownButton();
}

void AITextingMenu::onTouchEnded(const Touch& touch) {
    scroller_->refreshDownButton();
    scrollLayer_->onTouchEnded(touch);
}

void AITextingMenu::onTouchCancelled(const Touch& touch) {
    scrollLayer_->onTouchCancelled(touch);
}

// The offer of more interactions

void AITextingMenu::addInteractionsOfferBubble(const AICharactersProfile* profile) {
    // Comes before the early return, so the input is blocked even when the offer is already in the
    // thread.
    disableTextingInput(AITextingInputDisableReason::OutOfInteractions);
    if (offerBubble_ || !profile) return;
    offerBubble_ = AITextingInteractionsBubble::create(*profile, [this] {
        removeInteractionsOfferBubble();
        enableTextingInput(AITextingInputDisableReason::OutOfInteractions);
    });
    if (!offerBubble_) return;
    // This bubble appears at full size without an entrance, and `showBubble` does not scroll in
    // that case, so the scroll follows below.
    showBubble(*offerBubble_, {}, /*append=*/true, /*animate=*/false);
    // Set directly, since the bubble's observer hears only of later changes of the answer mode.
    offerBubble_->setBackgroundShadowHeight(bubbleListBottom());
    scrollDown();
}

void AITextingMenu::removeInteractionsOfferBubble() {
    if (!offerBubble_) return;
    // The pointer is cleared before the bubble is removed, so new bubbles are no longer placed
    // before it and a repeated call returns early.
    bubbles_->remove(*std::exchange(offerBubble_, nullptr), 0);
}

float AITextingMenu::bubbleListBottom() const {
    // Uses the resting height of the choice node, so the result does not shift while the buttons
    // are raised: a holder at 120 and a rest of 80 give 200.
    return node("bubbleSpaceHolder").getPositionY() + choiceNodeRestY_;
}
