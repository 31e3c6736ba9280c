// A medium's place in the thread: its download, entrance and tail, and its sound. TextingMediaBubblePurchase.cpp
// sells it.

#include "texting/media/TextingMediaBubble.h"

#include "Base/downloads/DownloaderNode.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/nodes/Indicators.h"
#include "Base/server/requests/QRSPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "npcs/records/CollectibleProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/sound/WwiseWrapper.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/profiles/StoryInstructionProfile.h"
#include "story/meters/LovePointsAnimatedIcon.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// Posted by a bubble about to play and observed by the one that is playing, so that one sound
// plays at a time.
constexpr std::string_view kStartedPlaying = "kNotificiationBubbleStartPlayin";
/// A bubble is in sight while its lower edge is within this share of the window, from the bottom.
constexpr float kVisibleBand = 0.95f;
// The share of its full width to which the tailed board shrinks when the tail goes.
constexpr float kTaillessWidth = 0.95f;

// Grows to 1.01 in 0.32 seconds and settles at endScale in another 0.08. The peak is the same
// whatever endScale is.
Action* popIn(float endScale) {
    constexpr float kOvershoot = 1.01f;
    return sequence(easeQuadraticInOut(scaleTo(0.32f, kOvershoot)), easeQuadraticInOut(scaleTo(0.08f, endScale)));
}

}  // namespace

TextingMediaBubble::TextingMediaBubble() = default;
TextingMediaBubble::~TextingMediaBubble() = default;

int TextingMediaBubble::getNPCId() {
    // Zero stands for no NPC being read.
    return RegularDatingController::get().getReadingNPCId().value_or(0);
}

bool TextingMediaBubble::initialize(std::string_view layoutFile, const Content& content) {
    if (!initBubble(layoutFile)) return false;
    // Only pointers are kept, so the message, its emoji choice and the collectible have to outlive
    // the bubble.
    message_ = &content.message;
    emojiChoice_ = &content.emojiChoice;
    collectible_ = &content.collectible;
    ticket_ = content.ticket;
    alwaysFree_ = content.alwaysFree;
    // An audio note that is always free is never looked up among the purchases. The price below is
    // 0 unless the medium is locked.
    locked_ = !alwaysFree_ && !StoryReadingController::get().isCollectibleBoughtForActiveNPC(collectible_->profileId);
    price_ = locked_ ? collectible_->getPriceGems() : 0;
    if (!locked_) createEmoji();
    return true;
}

int TextingMediaBubble::getInstructionId() const {
    return message_->id;
}

void TextingMediaBubble::whenDownloaded(Callback ready) {
    const auto showSpinner = [this](bool loading) {
        node("loadingNode").setVisible(loading);
        node("contentNode").setVisible(!loading);
        // The unlock button needs both: loading is over and the medium is still locked.
        node("unlockNode").setVisible(!loading && locked_);
        loading ? rotateLoadingFront(node("loadingFront")) : node("loadingFront").stopAllActions();
    };
    // Takes `ready` over, since the download may end long after this method has returned. The
    // spinner goes first, so `ready` works on content that is already visible.
    const Callback finished = [showSpinner, ready = std::move(ready)] {
        showSpinner(false);
        ready();
    };
    DownloaderNode::addDLCOptions(
        rootNode(), collectible_->profileId, [showSpinner] { showSpinner(true); }, finished);
}

Handler TextingMediaBubble::getHandleForSelector(std::string_view name) {
    return select(name, {{"unlockClicked", &TextingMediaBubble::purchase}});
}

void TextingMediaBubble::onEnter() {
    TextingBubble::onEnter();
    // A medium that is already open can be neither bought nor repriced, so it needs no observers.
    // locked_ must therefore be settled before the bubble enters.
    if (!locked_) return;
    addObserver(kNotificationCollectibleBought, &TextingMediaBubble::onPurchased);
    addObserver(kNotificationFrenzyUIRefresh, &TextingMediaBubble::setPayNodeAppearance);
}

void TextingMediaBubble::onExit() {
    // Stops the sound without resetting the controls, as the bubble is leaving anyway.
    stopSound();
    // The bubble may exit when there is no HUD, and then there is no header to ask.
    if (HudLayer::exists()) HudHeader::get().hideGems(/*animated=*/true);
    TextingMenu::removePinkHeartsParticles();
    TextingBubble::onExit();
}

// In sight

bool TextingMediaBubble::isOnScreen() const {
    const float y = getWorldPosition().y;
    // In a window 1000 high, a y from 0 to 950 counts as in sight.
    return y >= 0 && y <= kVisibleBand * Director::get().getWinSize().height;
}

void TextingMediaBubble::onBubbleMoved() {
    // onScreen_ remembers the last answer, so only crossing the edge has an effect, and moves
    // within sight or out of sight do nothing.
    if (!shouldTraceBubble() || onScreen_ == isOnScreen()) return;
    onScreen_ = !onScreen_;
    onScreen_ ? onBubbleReturnedToScreen() : onBubbleLeftScreen();
}

void TextingMediaBubble::onBubbleLeftScreen() {
    if (isForSale()) HudHeader::get().hideGems(/*animated=*/true);
    // Applies to media that are not for sale too: a sound does not go on once its bubble is out of
    // sight.
    stopPlaying();
}

void TextingMediaBubble::onBubbleReturnedToScreen() {
    if (isForSale()) HudHeader::get().showGems(/*animated=*/true);
}

// The tail and the entrance

void TextingMediaBubble::setTailVisibility(bool shown, float duration) {
    Node& tailed = node("bgTail");
    Node& plain = node("bgNoTail");
    const auto putInFront = [](Node& front, Node& back) {
        front.setLocalZOrder(-1);
        back.setLocalZOrder(-2);
    };
    const auto finish = [this, shown, putInFront, &tailed, &plain] {
        if (shown) putInFront(tailed, plain);
        (shown ? plain : tailed).setVisible(false);
        // Runs after the movement, when the board that is no longer wanted has been hidden.
        setBgVisibility(true);
    };

    tailShown_ = shown;
    setBgVisibility(false);
    (shown ? tailed : plain).setVisible(true);
    // When the tail goes, the plain board covers the tailed one at once, and the tail draws in
    // behind it. When it comes, the order changes only at the end.
    if (!shown) putInFront(plain, tailed);
    // An earlier change still under way would otherwise reach its own finish and hide the board
    // that is now wanted.
    tailed.stopAllActions();
    // The movement takes twice the given duration: 0.2 gives 0.4 seconds.
    tailed.runAction(sequence(easeQuadraticInOut(scaleTo(2 * duration, shown ? 1 : kTaillessWidth, 1)), call(finish)));
}

void TextingMediaBubble::prepareForBubbleAnimation() {
    Node& unlockMenu = node("unlockMenuNode");
    // Remembered before it is set to 0, because startBubbleAnimation grows the menu back to this
    // scale. This method must therefore run first.
    unlockMenuScale_ = unlockMenu.getScale();
    unlockMenu.setScale(0);
    setScale(0);
    prepareEmojiForAnimation();
}

void TextingMediaBubble::startBubbleAnimation() {
    const auto showHeart = [this] {
        // Set only when the unlock menu has finished popping in, so it marks the end of the whole
        // entrance.
        entered_ = true;
        if (LovePointsAnimatedIcon* heart = findHeartIcon()) heart->startEntrance();
    };
    playTextReceived();
    // The steps follow one another: the bubble pops in, then the unlock menu, then the heart
    // starts. The emoji and onBubbleAnimationFinished do not wait for the menu.
    runAction(sequence(popIn(1), call([this, showHeart] {
                           node("unlockMenuNode").runAction(sequence(popIn(unlockMenuScale_), call(showHeart)));
                           animateEmojiAppear();
                           onBubbleAnimationFinished();
                       })));
}

// Sound

void TextingMediaBubble::playSound(const std::string& event) {
    // First the others stop, or one of them would stop this sound with its own.
    postNotification(kStartedPlaying);
    // Observing begins after the post, so the bubble is not stopped by its own notice.
    addObserver(kStartedPlaying, &TextingMediaBubble::stopPlaying);
    WwiseWrapper::get().playMedia(event);
    playing_ = true;
    // Notes where the bubble is as the sound starts, so that onBubbleMoved reacts to the next
    // crossing from there.
    onScreen_ = isOnScreen();
}

bool TextingMediaBubble::stopSound() {
    // Reads and clears the flag in one step, so a second call returns false. stopMedia names no
    // event, so without this check a silent bubble could cut off another one's sound.
    if (!std::exchange(playing_, false)) return false;
    WwiseWrapper::get().stopMedia();
    removeObserver(kStartedPlaying);
    return true;
}

// Reports

void TextingMediaBubble::reportShown(bool animated, bool isHot) const {
    // The category tells whether the medium still has to be bought; the type depends only on the
    // entrance, so an animated bubble counts as "Unopened".
    reportView(isForSale() ? "Unowned" : "Owned", animated ? "Unopened" : "Opened", isHot);
}

void TextingMediaBubble::reportOpened(bool isHot) const {
    // Opening is reported as "Owned" or "Free" and never as "Unowned".
    reportView(alwaysFree_ ? "Free" : "Owned", "Opened", isHot);
}

void TextingMediaBubble::reportView(std::string_view category, std::string_view type, bool isHot) const {
    QRSPlayer::get().mediaViewed(getNPCId(), collectible_->profileId, collectible_->getTypeName(), category,
                                 "Storyline", type, isHot);
}
