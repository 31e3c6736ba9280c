// The thread's life: how it is built, resumed and left, and what its touches do.

#include "texting/thread/TextingMenu.h"

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/saving/FieldList.h"
#include "Base/scene/GameScene.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchTests.h"
#include "engagement/onboarding/OnboardingHintMenu.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "npcs/state/NPCState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/DialogueOption.h"
#include "texting/bubbles/TextingNewMessageBubble.h"
#include "texting/media/TextingMediaBubble.h"
#include "texting/media/TextingSpineFullScreen.h"
#include "texting/thread/BubbleStack.h"

using namespace engine;

namespace {

const FactoryRegister<TextingMenu> registration("TextingMenu");

constexpr std::string_view kLayout = "TextingMenu.plist";
constexpr float kHintBubbleOffset = 110;
constexpr float kDefaultExitDelay = 1;
constexpr float kGapBelowHintCards = 16;
constexpr std::string_view kKeepBubblesWhole = "keepBubblesWholeBelowHintCards";

/// A finger that rests this long on the thread presses the waiting reply; one that scrolls at once never does.
constexpr float kPressDelay = 0.1f;
constexpr int kPressTag = 101;

}  // namespace

// For a conversation that a story drives; the overload without arguments gives the offline chat,
// whose `engine_` stays null.
TextingMenu* TextingMenu::create(StoryEngine* story) {
    return createObjectFunction<TextingMenu>(story);
}

TextingMenu* TextingMenu::create() {
    return createObjectFunction<TextingMenu>();
}

// An ended conversation is looked up by its tag in the HUD's story node, and that answer is final:
// if nothing is there the result is null, with no second try at the open conversation. Otherwise
// the cast gives null when the open conversation is not a text thread.
TextingMenu* TextingMenu::get(bool includeEnded) {
    if (includeEnded && GameScene::exists() && GameScene::get().getStoryState() == StoryState::ConversationEnd) {
        return HudLayer::get().getStoryNode().getChildByTag<TextingMenu>(kOfflineTag);
    }
    return dynamic_cast<TextingMenu*>(ConversationMenu::get());
}

// Both are defined here because the header only declares `BubbleStack`, and the `unique_ptr` to it
// needs the complete type to destroy it.
TextingMenu::TextingMenu() = default;
TextingMenu::~TextingMenu() = default;

// A null `story` keeps the engine that the menu already has; `resumeConversationMenu` relies on
// this.
bool TextingMenu::init(StoryEngine* story) {
    if (story) engine_ = story;
    if (!init()) return false;
    addObservers();
    typing_ = TypingSpeed::loadTypingSpeedParameters();
    return true;
}

// Builds the screen once. `isLoaded` looks at `bubbles_`, which `setAppearance` creates, so a
// later call returns true without touching the thread.
bool TextingMenu::init() {
    if (isLoaded()) return true;
    if (!initScreen(kLayout)) return false;
    setAppearance();
    return true;
}

// The order counts. `ThreadSpace` supplies the scroll layer that the stack and the scroller are
// both built on, and the resting height of the reply panel is noted before anything here resets
// the panel. `clearThread` places the thread from that height later.
void TextingMenu::setAppearance() {
    space_ = ThreadSpace::build(*this);
    scrollLayer_ = space_.scrollLayer;
    bubbles_ = std::make_unique<BubbleStack>(node("bubbleSpace"), *scrollLayer_);
    scroller_.emplace(*scrollLayer_, node<MenuItem>("downButton"));
    scroller_->setOnScrolledDown([this] { updateMediaBubbles(); });

    addChoiceMenu();
    refreshScrollableArea();
    choiceNodeRestY_ = node("choiceNode").getPositionY();
    resetChoiceNodes(/*hideFree=*/false);
    addSeasonalBackground();
}

void TextingMenu::addSeasonalBackground() {
    ThreadSpace::addSeasonalBackground(node("seasonalBackgroundPlaceholder"));
}

void TextingMenu::addObservers() {
    addObserver(kNotificationScrollStopped, &TextingMenu::onScrollAction);
    addObserver(kNotificationTextingVideoFinished, &TextingMenu::setHeaderState);
    addObserver(kNotificationFrenzyUIRefresh, &TextingMenu::setChoiceButtonsAppearance);
    addObserver(kNotificationOnboardingHintCardsChanged, &TextingMenu::keepClearOfHintCards);
}

void TextingMenu::refreshScrollableArea() {
    space_.refreshScrollableArea(*this);
}

// Finds the lowest edge among the visible hint cards and makes it the thread's ceiling. With cards
// ending at 700 and 620 in this menu's space, `lowest` is 620 and the ceiling lies the scaled gap
// below that. Without a visible card, the ceiling and the repeated check both go.
void TextingMenu::keepClearOfHintCards() {
    // A card also leaves the scene while the game closes, when the HUD may be gone already.
    if (!isLoaded() || !HudLayer::exists()) return;
    std::optional<float> lowest;
    for (const Node* child : HudLayer::get().getHintNode().getChildren()) {
        const auto* card = dynamic_cast<const OnboardingHintMenu*>(child);
        if (!card || !card->isVisible()) continue;
        // Brought into this menu's own space, since the cards hang under another node and their
        // heights could not be compared with the thread's otherwise.
        const float bottom = convertToNodeSpace(Vec2{0, card->getRestingBottom()}).y;
        lowest = std::min(lowest.value_or(bottom), bottom);
    }
    if (!lowest) {
        unschedule(kKeepBubblesWhole);
        return space_.removeCeiling(*this);
    }
    space_.setCeiling(*this, *lowest - scaled(kGapBelowHintCards));
    // The bubbles move as they come in and as the thread scrolls.
    const auto keepWhole = [this](float) { space_.showWholeBubblesBelowCeiling(*this, *bubbles_); };
    // Runs once now, so the bubbles are right before the first scheduled call. The key lets the
    // branch without cards stop it again.
    keepWhole(0);
    schedule(kKeepBubblesWhole, 0, keepWhole);
}

void TextingMenu::onEnter() {
    ConversationMenu::onEnter();
    if (isLoaded()) {
        refreshScrollableArea();
        keepClearOfHintCards();
    }
}

// Starts the thread over from nothing. The old bubbles are cleared before the story is told to
// stop waiting, so that whatever it shows next lands in an empty thread. An offline chat has no
// engine to wake.
void TextingMenu::resumeConversationMenu() {
    // A menu that comes out of a save has not been built yet.
    if (!init(nullptr)) return;

    freshRun_ = false;
    turnIndex_ = 0;
    lastTurnTime_ = 0;
    if (const NPCState* npc = StoryReadingController::get().getRegularConversationActiveNPCState()) {
        missedMessagesCount_ = npc->numberOfNextMessages;
    }
    clearThread();
    if (engine_) engine_->stopWaitingBeforeNext();
}

// Empties the thread but keeps the screen, so it can be filled again. The menu must be loaded.
void TextingMenu::clearThread() {
    bubblePending_ = false;
    // These are plain pointers to bubbles that the scene's tree owns, so they are dropped before
    // the stack lets go of the bubbles below.
    animatingBubble_ = typingBubble_ = newMessagesBubble_ = nullptr;
    mediaBubbles_.clear();
    unpickedEmojiChoiceChapters_.clear();
    options_.clear();
    playerTypingChoiceActive_ = false;
    resetChoiceNodes(/*hideFree=*/false);

    const Node& panel = node("choiceNode");
    Node& thread = *node("bubbleSpace").getParent();
    // A move still running would carry the thread away from the place set next. That place is the
    // top of the resting panel: with the panel resting at 0 and 300 high, the thread starts at
    // 300.
    thread.stopAllActions();
    thread.setPositionY(choiceNodeRestY_ + panel.getContentSize().height);
    bubbles_->clear();

    // Any scroll under way has to end first, or it would go on moving the layer after it is sent
    // back to 0.
    scroller_->cancel();
    scrollLayer_->stopAllActions();
    scrollLayer_->scrollToPosition(0, 0, 0, /*center=*/false, /*clamp=*/false);
}

// A thread has nothing to prepare, so the caller goes on at once.
void TextingMenu::prepareForEndDate(Callback callback) {
    if (callback) callback();
}

// Both callbacks run exactly around `exitMenu`, either right away for a delay of 0 or less, or
// from an action of this menu. An ordinary exit blocks the screen during the wait, and `leave`
// opens it again.
void TextingMenu::exitMenuWithDelay(Callback beforeExit, Callback afterExit, bool offline) {
    const auto leave = [this, beforeExit = std::move(beforeExit), afterExit = std::move(afterExit)] {
        // The story lets go of this menu in the first callback.
        const AutoManagedPtr<TextingMenu> keptAlive = this;
        if (beforeExit) beforeExit();
        exitMenu();
        setTouchEnabledOnScreen(true);
        if (afterExit) afterExit();
    };

    const ValueMap& parameters = Parameters::get().getParameters();
    const float seconds = offline ? floatForKey(parameters, "npcOfflineDelaySeconds")
                                  : floatForKey(parameters, "endTextingMenuDelaySeconds", kDefaultExitDelay);
    if (seconds <= 0) return leave();
    setTouchEnabledOnScreen(offline);
    runAction(sequence(delay(seconds), call(leave)));
}

// A menu that was never built has no thread or panel to clear, so it goes straight to the base
// class.
void TextingMenu::exitMenu() {
    if (isLoaded()) {
        hidePotentialLoveProgress();
        clearThread();
        removePinkHeartsParticles();
    }
    ConversationMenu::exitMenu();
}

Handler TextingMenu::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"notifyMeClicked", &TextingMenu::notifyMeClicked}, {"downClicked", &TextingMenu::downClicked}});
}

void TextingMenu::setHeaderState() {
    setHeader(HeaderMenuState::Texting, rightHeaderState_);
    // The header that comes in may be taller than the one before it, its avatar hanging lower.
    if (isLoaded()) refreshScrollableArea();
    // One traced media bubble on screen is enough for the gems, so the search stops at the first.
    for (const TextingMediaBubble* bubble : mediaBubbles_) {
        if (bubble->shouldTraceBubble() && bubble->isOnScreen()) return HudHeader::get().showGems(/*animated=*/true);
    }
}

float TextingMenu::getHintBubbleOffset() const {
    return kHintBubbleOffset;
}

// Touches. The scroll layer gets them only from here.

bool TextingMenu::isAcceptingTouches() const {
    // `isLoaded` has to come first: the stack and the scroller do not exist before the screen is
    // built.
    return isLoaded() && !bubbles_->empty() && !scroller_->shouldShowDownButton();
}

bool TextingMenu::onTouchBegan(const Touch& touch) {
    // The scroll layer is asked last, so it never starts a drag for a touch that the menu itself
    // turns down.
    if (scroller_->isScrolling() || !ConversationMenu::onTouchBegan(touch) || !scrollLayer_->onTouchBegan(touch))
        return false;

    // The separator takes precedence: while it shows, a touch shortens its delay and does not
    // press the reply.
    if (newMessagesBubble_) {
        newMessagesBubble_->skipDelay();
    } else if (playerTypingChoiceActive_) {
        stopActionByTag(kPressTag);
        runAction(sequence(delay(kPressDelay), call([this] { pressTypedReply(true); })), kPressTag);
    }
    return true;
}

void TextingMenu::onTouchMoved(const Touch& touch) {
    // Stays true until the touch ends or is cancelled, so a finger that wanders and comes back
    // still counts as scrolling.
    touchMoved_ = touchMoved_ || calculateIfTouchMoved(touch);
    if (scrollLayer_->getTopPositionY() <= 0) scrollLayer_->onTouchMoved(touch);
    // A scrolling finger must not send the reply, so the press still to come is dropped and one
    // already shown is undone.
    if (touchMoved_) {
        stopActionByTag(kPressTag);
        pressTypedReply(false);
    }

    // The oldest bubble has come down to the top edge of the screen or below it. On a screen 1136
    // high, a bubble at 1100 asks for older messages and one at 1500 does not.
    if (!bubbles_->empty() && (*bubbles_)[0].getWorldPosition().y <= Director::get().getWinSize().height) {
        partiallyLoadOldMessages();
    }
    onScrollAction();
}

void TextingMenu::onTouchEnded(const Touch& touch) {
    stopActionByTag(kPressTag);
    scrollLayer_->onTouchEnded(touch);
    // Reads the flag and resets it for the next touch in one step. After a scroll, the tap action
    // is cleared before the base class gets the end of the touch.
    if (std::exchange(touchMoved_, false)) {
        tapAction_ = TapAction::None;
    } else if (playerTypingChoiceActive_) {
        // A quick tap lifts before `kPressDelay` has passed, and its delayed press was stopped
        // above, so the button is pressed here before the reply is sent.
        pressTypedReply(true);
        playerBubbleSelected();
    }
    onScrollAction();
    ConversationMenu::onTouchEnded(touch);
}

// Undoes what the touch began and sends nothing.
void TextingMenu::onTouchCancelled(const Touch& touch) {
    stopActionByTag(kPressTag);
    pressTypedReply(false);
    touchMoved_ = false;
    tapAction_ = TapAction::None;
    scrollLayer_->onTouchCancelled(touch);
}

// Does not wait for the scroll to end: the waiting reply is sent right after the scroll is asked
// for.
void TextingMenu::simulateTap() {
    tapAction_ = TapAction::None;
    whenScrolledDown({});
    if (playerTypingChoiceActive_) playerBubbleSelected();
}
