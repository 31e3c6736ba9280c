/*
 * Rests as a still in the thread and plays its skeleton in a popup. init() hides the skeleton
 * behind the still, then waits for the files before showing picture and button. playClicked()
 * fades the still, starts animation and sound, and lends the surrounding ClippingNode to
 * TextingSpineFullScreen, whose closing callback leads to stopPlaying(). Each clip has its own
 * still, but there is one skeleton, which has to follow the tail.
 */
#include "texting/media/TextingSpineBubble.h"

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/nodes/NodeTree.h"
#include "Base/scene/LevelSpine.h"
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/scene/Menu.h"
#include "npcs/records/VideoProfile.h"
#include "story/engine/profiles/StoryInstructionProfileShowSpine.h"
#include "texting/media/TextingSpineFullScreen.h"

using namespace engine;

namespace {

constexpr float kStillFadeOut = 0.3f;
constexpr float kButtonReturnDelay = 0.1f;
constexpr float kButtonReturnDuration = 0.2f;

}  // namespace

TextingSpineBubble* TextingSpineBubble::create(StoryInstructionProfileShowSpine& message, bool animated) {
    return createObjectFunction<TextingSpineBubble>(message, animated);
}

bool TextingSpineBubble::init(StoryInstructionProfileShowSpine& message, bool animated) {
    video_ = GameProfile::get().getProfile(message.mediaId, tables::kVideos);
    if (!video_) return false;
    const std::string files = video_->getBaseFilename(getNPCId());
    animation_ = LevelSpine::create(files + ".json", files + ".atlas");
    if (!animation_ || !animation_->getSkeleton()) return false;
    if (!initialize("TextingSpineBubble.plist", {message, message.emojiChoice, *video_, RewardType::Video},
                    video_->getImageName(getNPCId()))) {
        return false;
    }

    animation_->getSkeleton()->setPosition({});
    // The same scale as the still, so that the two match when one gives way to the other.
    animation_->setScale(scaled(kPictureScale));
    animation_->setVisible(false);
    // Order -1 puts the skeleton behind the still, which uncovers it by fading.
    getClip(tailShown_).addChild(animation_, -1);

    if (animated) reportShown(animated);
    whenDownloaded([this, animated] {
        setAppearance(animated);
        // Read when the files are there, so a clip that was bought during the download gets its
        // button.
        node("playNode").setVisible(!locked_);
    });
    return true;
}

Handler TextingSpineBubble::getHandleForSelector(std::string_view name) {
    return select(name, {{"playClicked", &TextingSpineBubble::playClicked}},
                  TextingMediaBubble::getHandleForSelector(name));
}

void TextingSpineBubble::hideTail(float duration) {
    moveClipTo(/*withTail=*/false);
    TextingPictureBubble::hideTail(duration);
}

void TextingSpineBubble::showTail(float duration) {
    moveClipTo(/*withTail=*/true);
    TextingPictureBubble::showTail(duration);
}

void TextingSpineBubble::moveClipTo(bool withTail) {
    // The next message may well arrive while the clip fills the screen. It stays there.
    if (!playing_) changeNodeParent(*animation_, getClip(withTail));
}

void TextingSpineBubble::onMediaUnlocked() {
    TextingPictureBubble::onMediaUnlocked();
    Node& playNode = node("playNode");
    playNode.setOpacity(0);
    // Invisible while the clip was locked, the button needs show() first. It is fully in at 0.6 s,
    // together with the sharp picture.
    playNode.runAction(sequence(delay(kUnveilBeat), show(), fadeIn(2 * kUnveilBeat)));
}

void TextingSpineBubble::playClicked() {
    if (playing_) return;
    // Remembered because the tail may change during play, and findPicture() would then return the
    // other clip's still.
    hiddenStill_ = findPicture();
    if (hiddenStill_) hiddenStill_->runAction(fadeOut(kStillFadeOut));
    animation_->setVisible(true);
    animation_->runAnimation(video_->animationName, /*loop=*/false);
    playSound(video_->soundEvent);
    node("playBtn").setVisible(false);
    showFullScreen(animation_->getSkeleton()->getAnimationDuration());
    reportOpened();
}

void TextingSpineBubble::showFullScreen(float duration) {
    node<Menu>("playMenu").setEnabled(false);
    // A fade-in left from the unlocking or from the last closing would bring the button back.
    node("playNode").stopAllActions();
    node("playNode").setOpacity(0);

    // getClip() returns the inner frame; its parent holds the mask and is what the popup borrows.
    auto& clip = static_cast<ClippingNode&>(*getClip(tailShown_).getParent());
    // `self` is there to keep the bubble alive until the popup has given the clip back.
    const auto onClosed = [this, self = AutoManagedPtr<Node>(this)] {
        node("playNode").runAction(sequence(delay(kButtonReturnDelay), fadeIn(kButtonReturnDuration)));
        node<Menu>("playMenu").setEnabled(true);
        stopPlaying();
    };
    HudLayer::get().showPopup(
        TextingSpineFullScreen::create(clip, node("contentNode").getContentSize(), duration, onClosed), Show::AtOnce,
        Duplicate::Allow);
}

void TextingSpineBubble::stopPlaying() {
    // Makes a second call harmless: whichever caller comes first restores the still, and a later
    // one finds nothing playing.
    if (!stopSound()) return;
    node("playBtn").setVisible(true);
    if (const auto still = std::exchange(hiddenStill_, nullptr)) {
        // A clip closed within 0.3 s is still fading its still, which would undo the opacity set
        // next.
        still->stopAllActions();
        still->setOpacity(kOpaque);
    }
    animation_->stopAnimation();
    animation_->setVisible(false);
    // Catches up with a change of tail that was passed over during play. It works only once
    // `playing_` is false.
    moveClipTo(tailShown_);
}
