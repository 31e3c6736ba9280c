// How the story's lines, dots and media become bubbles of the thread.

#include <cmath>

#include "Base/content/Parameters.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/DialogueOption.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "story/engine/profiles/StoryInstructionProfileShowMedia.h"
#include "story/scene/choices/ChoiceMenu.h"
#include "texting/bubbles/TextingNPCBubble.h"
#include "texting/bubbles/TextingNewMessageBubble.h"
#include "texting/bubbles/TextingPlayerBubble.h"
#include "texting/history/TextingMessageType.h"
#include "texting/media/TextingAudioBubble.h"
#include "texting/media/TextingImageBubble.h"
#include "texting/media/TextingSpineBubble.h"
#include "texting/thread/BubbleStack.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// Turns the story's lines, typing dots and media into bubbles and hands them to the bubble stack.
// Each create or show method builds a bubble and picks an Arrival for showBubble: Older bubbles
// are prepended without calling back, AtOnce ones are appended and call back straight away, and
// Animated ones call back when their animation ends. animatingBubble_, typingBubble_ and
// bubblePending_ track the bubble in progress, and the order in which they are set and cleared
// around the callbacks matters. While history loads, missedMessagesCount_ decides which lines are
// highlighted and where the new-messages separator goes.
constexpr float kDotsRemovalDuration = 0.05f;
constexpr float kMoveWithoutOptions = 0.1f;
constexpr int kPlayer = 0;

}  // namespace

float TextingMenu::getBubbleTypingSpeed(const Line& line) const {
    return typing_.forLine(line.speed, line.text.size());
}

// Keeps the thread at the panel's pace while replies are on offer: 0.2 s for one option, 0.3 s for
// two, and 0.1 s when options_ is empty.
float TextingMenu::getBubbleMoveDuration() const {
    return options_.empty() ? kMoveWithoutOptions : getPanelDuration();
}

std::string TextingMenu::getLastBubbleText() const {
    // Goes from the newest bubble back. Starting at -1 when the thread is not loaded skips the
    // loop, so bubbles_ is not touched and the result is empty.
    for (int index = isLoaded() ? bubbles_->size() - 1 : -1; index >= 0; --index) {
        const TextingBubble& bubble = (*bubbles_)[index];
        const bool isSeparator = bubble.getBubblePosition() == BubblePosition::Center;
        if (!isSeparator && &bubble != animatingBubble_) return bubble.getBubbleDescription();
    }
    return {};
}

// Lines

void TextingMenu::animateTextingBubble(Line& line, Callback callback, bool animated) {
    const bool fromPlayer = line.character == kPlayer;
    // The engine's skip setting affects NPC lines alone, and without an engine they are typed. A
    // skipped line gets no voiceover and a typing time of 0, by which createNPCBubble recognises
    // it.
    const bool isTyped = animated && (fromPlayer || !engine_ || !engine_->skipNPCTextAnimation);
    if (isTyped) playVoiceover(line.voiceover, line.voiceoverDuration);

    if (!fromPlayer) {
        createNPCBubble(line, isTyped ? getBubbleTypingSpeed(line) : 0, std::move(callback), animated);
    } else if (animated) {
        // The callback is not used on this path: the reply waits in the panel until
        // playerBubbleSelected, which moves the story on itself.
        createPlayerTypingChoice(line.text);
    } else {
        createPlayerBubble(line, {}, /*animated=*/false);
    }
}

TextingBubble* TextingMenu::createTypedBubble(Line& line, float typingTime) {
    return TextingNPCBubble::create(line, typingTime, [this](float duration) {
        // Grows whichever bubble is animating at that moment, so showAsNewBubble has to set
        // animatingBubble_ before it starts the animation.
        if (animatingBubble_) bubbles_->expand(*animatingBubble_, duration);
    });
}

void TextingMenu::createNPCBubble(Line& line, float typingTime, Callback callback, bool animated) {
    TextingBubble* bubble = createTypedBubble(line, typingTime);
    if (!bubble) return;

    // Counted before the bubble goes in. History is prepended newest first, so with 3 missed
    // messages the lines that find 0, 1 or 2 bubbles are highlighted, and the one that finds 3 is
    // not.
    const bool wasMissed = !freshRun_ && bubbles_->size() < missedMessagesCount_;
    const bool isSkipped = animated && typingTime == 0;
    if (wasMissed || isSkipped) bubble->highlightAsNewMessage();
    // Goes in before the skipped line, so that the separator stands above it. Further skipped
    // lines share that separator while it shows.
    if (!wasMissed && isSkipped) createNewMessageBubble(/*animated=*/true);

    // Has to precede showBubble: an AtOnce bubble runs its callback inside that call, and setting
    // the flag afterwards would leave it on.
    if (animated) bubblePending_ = true;
    const Arrival arrival = !animated ? Arrival::Older : typingTime > 0 ? Arrival::Animated : Arrival::AtOnce;
    showBubble(*bubble, arrival, [this, callback = std::move(callback)] {
        bubblePending_ = false;
        if (callback) callback();
    });

    // The bubble is counted by now. With 3 missed messages the third brings the size to 3, and the
    // separator lands right above the oldest missed one.
    if (!freshRun_ && bubbles_->size() == missedMessagesCount_) createNewMessageBubble(animated);
}

void TextingMenu::createPlayerBubble(Line& line, Callback callback, bool animated) {
    TextingPlayerBubble* bubble = TextingPlayerBubble::create(line);
    if (!bubble) return;
    if (animated) bubble->setAnimationVariables(choiceMenu_->node("short_free_0"));
    showBubble(*bubble, animated ? Arrival::Animated : Arrival::Older, std::move(callback));
}

// Dots without a line

void TextingMenu::showTypingDots(float duration, float delayAfter, Callback callback) {
    // A blank line yields dots with no text to follow. Keeping the bubble in typingBubble_ before
    // it is shown lets emitTurnCompleted leave it out of the turns.
    typingBubble_ = createTypedBubble(*makeManaged<Line>(), typing_.forDots(duration));
    if (!typingBubble_) return;

    bubblePending_ = true;
    showBubble(*typingBubble_, Arrival::Animated, [this, delayAfter, callback = std::move(callback)] {
        // Only the callback waits for delayAfter; the dots go at once.
        runAction(sequence(delay(delayAfter), call(callback)));
        removeTypingBubble();
    });
}

void TextingMenu::removeTypingBubble() {
    // Without bare dots this takes away the bubble still being animated, if there is one. With
    // neither, only the flags are reset.
    TextingBubble* bubble = typingBubble_ ? typingBubble_ : animatingBubble_;
    typingBubble_ = animatingBubble_ = nullptr;
    bubblePending_ = false;
    if (!bubble) return;
    // The animating bubble can be a medium, and its pointer must not stay in mediaBubbles_ after
    // the removal.
    std::erase(mediaBubbles_, bubble);
    bubbles_->remove(*bubble, kDotsRemovalDuration);
}

// The new-messages separator, which holds the story for as long as it shows

void TextingMenu::createNewMessageBubble(bool animated) {
    if (newMessagesBubble_) return;
    newMessagesBubble_ = TextingNewMessageBubble::create();
    if (!newMessagesBubble_) return;

    showBubble(*newMessagesBubble_, animated ? Arrival::AtOnce : Arrival::Older);
    newMessagesBubble_->animateDisappear([this](float duration) { collapseNewMessageBubble(duration); },
                                         [this] {
                                             newMessagesBubble_ = nullptr;
                                             // At 0, no line loaded later passes for missed, since
                                             // a size is not below 0.
                                             missedMessagesCount_ = 0;
                                             updateMediaBubbles();
                                             if (engine_) engine_->executeHeldInstruction();
                                         });
}

void TextingMenu::collapseNewMessageBubble(float duration) {
    // Covers the separator and all bubbles below it, and has to run while the separator still has
    // its index in the stack.
    for (int index = bubbles_->indexOf(*newMessagesBubble_); index < bubbles_->size(); ++index) {
        (*bubbles_)[index].removeNewMessageHighlight();
    }
    bubbles_->release(*newMessagesBubble_, duration);
}

// Media

void TextingMenu::showShortAudioBubble(StoryInstructionProfileShowShortAudio& message, Callback callback,
                                       bool animated) {
    // Delays the story once the audio bubble has finished. addMediaBubble also calls this for a
    // missing audio, so the pause applies there too.
    const auto pauseThenGoOn = [this, callback = std::move(callback)] {
        const float seconds = floatForKey(Parameters::get().getParameters(), "showShortAudioEndDelaySeconds");
        runAction(sequence(delay(seconds), call(callback)));
    };
    addMediaBubble(TextingAudioBubble::create(message, animated), animated ? pauseThenGoOn : Callback(), animated);
}

void TextingMenu::showMediaBubble(StoryInstructionProfileShowMedia& message, Callback callback, bool animated) {
    if (message.messageType == TextingMessageType::Photo) {
        addMediaBubble(TextingImageBubble::create(message, animated), std::move(callback), animated);
    } else {
        addMediaBubble(TextingAudioBubble::create(message, animated), std::move(callback), animated);
    }
}

void TextingMenu::showSpineBubble(StoryInstructionProfileShowSpine& message, Callback callback, bool animated) {
    addMediaBubble(TextingSpineBubble::create(message, animated), std::move(callback), animated);
}

void TextingMenu::addMediaBubble(TextingMediaBubble* bubble, Callback callback, bool animated) {
    // A medium that the content lacks is passed over.
    if (!bubble) {
        if (callback) callback();
        return;
    }
    mediaBubbles_.push_back(bubble);
    showBubble(*bubble, animated ? Arrival::Animated : Arrival::Older, std::move(callback));
    showOnboardingHintForMedia(animated, /*unlocked=*/!bubble->isForSale());
}

void TextingMenu::showOnboardingHintForMedia(bool animated, bool unlocked) const {
    if (!unlocked) {
        // The medium is in the stack already, hence <= where createNPCBubble, counting beforehand,
        // uses <. With 3 missed messages, the third finds a size of 3 and still counts.
        const bool wasMissed = !freshRun_ && bubbles_->size() <= missedMessagesCount_;
        if (animated || wasMissed) OnboardingController::get().showNewOnboardingHint(OnboardingPlacement::kMedia);
        return;
    }
    ConversationState* state = ConversationController::get().getCurrentConversationState();
    // An unlocked medium loaded from history clears a media hint that the conversation still holds
    // as active.
    if (!animated && state && state->activeOnboardingHintPlacement == OnboardingPlacement::kMedia) {
        state->activeOnboardingHintPlacement = OnboardingPlacement::kNone;
    }
}

// Into the thread

void TextingMenu::showBubble(TextingBubble& bubble, Arrival arrival, Callback callback) {
    // History neither calls back nor counts as a turn, so callers must not rely on the callback
    // for Older bubbles.
    if (arrival == Arrival::Older) return bubbles_->prepend(bubble);

    if (arrival == Arrival::Animated) {
        showAsNewBubble(bubble, std::move(callback));
    } else {
        bubbles_->append(bubble, bubble.getContentSize().height, 0, getBubbleMoveDuration());
        emitTurnCompleted(bubble);
        if (callback) callback();
    }
    OnboardingController::get().dialogueLineBubbleShown();
}

void TextingMenu::showAsNewBubble(TextingBubble& bubble, Callback callback) {
    const float duration = getBubbleMoveDuration();
    bubbles_->append(bubble, bubble.getInitialSize().height, duration, duration);
    animatingBubble_ = &bubble;
    bubble.animateBubble(duration, [this, &bubble, callback = std::move(callback)] {
        // Cleared before the callback, which may show the next bubble and set animatingBubble_
        // anew.
        animatingBubble_ = nullptr;
        emitTurnCompleted(bubble);
        if (callback) callback();
    });
    scrollDown();
}

void TextingMenu::emitTurnCompleted(const TextingBubble& bubble) {
    if (!engine_ || bubble.getBubblePosition() != BubblePosition::Left || &bubble == typingBubble_) return;

    const double now = Clock::monotonic();
    // The first turn has no predecessor and reports -1. Later, a turn at 13.25 s after one at 12 s
    // reports 1250.
    const int milliseconds = turnIndex_ < 1 ? -1 : static_cast<int>(std::lround((now - lastTurnTime_) * 1000));
    lastTurnTime_ = now;

    const bool isMedia = dynamic_cast<const TextingMediaBubble*>(&bubble) != nullptr;
    const NPCState* npc = RegularDatingController::get().getActiveNPCState();
    AnalyticsController::turnCompleted(engine_->getConversationId(), turnIndex_++, milliseconds, bubbles_->size(),
                                       isMedia, npc ? npc->npcProfile : nullptr);
}
