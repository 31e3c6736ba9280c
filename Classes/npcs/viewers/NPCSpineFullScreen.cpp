/*
 * Grows a clip from its gallery cell to the width of the screen, plays it with its sound, and
 * shrinks it back on exit. init stores the cell's size and centre and puts the spine in a clipping
 * holder, which onEnter and animateCollapse then scale and move. Playing, pausing and leaving
 * share the actions on this node, so each step has to clear them before it adds its own.
 */
#include "npcs/viewers/NPCSpineFullScreen.h"

#include "Base/animation/AnimationController.h"
#include "Base/scene/LevelSpine.h"
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/VideoProfile.h"
#include "npcs/viewers/GalleryViews.h"
#include "platform/sound/WwiseWrapper.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

constexpr float kGrowDuration = 0.3f;
constexpr float kGrowEaseRate = 2;

// scaleBy multiplies the present scale, so the factor is a ratio: a cell 200 wide on a screen 800
// wide grows by 4 and collapses by 0.25.
Action* scaleAndMove(float factor, Vec2 target) {
    return easeIn(together(scaleBy(kGrowDuration, factor), moveTo(kGrowDuration, target)), kGrowEaseRate);
}

}  // namespace

NPCSpineFullScreen* NPCSpineFullScreen::create(const VideoProfile& video, Node& origin, float scale) {
    return createObjectFunction<NPCSpineFullScreen>(video, origin, scale);
}

bool NPCSpineFullScreen::init(const VideoProfile& video, Node& origin, float scale) {
    if (!initScreen("NPCSpineFullScreen.plist")) return false;
    isPopup = true;
    video_ = &video;
    npcId_ = openProfile::npcId();
    originSize_ = origin.getContentSize();
    originCentre_ = origin.convertToWorldSpace(originSize_.center());
    addObserver(kNotificationActiveNPCMenuClosing, &NPCSpineFullScreen::exitMenu);
    createLevelSpine(scale);
    createSpineHolder();
    return true;
}

Handler NPCSpineFullScreen::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"playClicked", &NPCSpineFullScreen::playVideo}, {"pauseClicked", &NPCSpineFullScreen::pauseVideo}});
}

void NPCSpineFullScreen::createLevelSpine(float scale) {
    const std::string base = video_->getBaseFilename(npcId_);
    spine_ = LevelSpine::create(base + ".json", base + ".atlas");
    if (Node* skeleton = spine_->getSkeleton()) skeleton->setPosition(0, 0);
    spine_->setScale(scaled(scale));
}

void NPCSpineFullScreen::createSpineHolder() {
    // The rectangle is centred on the holder's own origin, so a 400 by 300 cell starts at (-200,
    // -150) and scaling keeps the clip's middle in place.
    holder_ = ClippingRectangleNode::create({originSize_.center() * -1.f, originSize_});
    holder_->setPosition(originCentre_);
    // Lets the holder's opacity carry through to the spine during fades.
    holder_->setCascadeOpacityEnabled(true);
    holder_->addChild(spine_);
    rootNode().addChild(holder_);
}

void NPCSpineFullScreen::onEnter() {
    QELLayer::onEnter();
    AnimationController::animateFadeIn(rootNode(), kGrowDuration);
    const Size screen = rootNode().getContentSize();
    const float growth = screen.width / originSize_.width;
    holder_->stopAllActions();
    holder_->runAction(scaleAndMove(growth, screen.center()));
    setPlayNodeAppearance(growth);
    playVideo();
}

void NPCSpineFullScreen::onExit() {
    // Stops the sound however the screen is left, provided the wrapper still exists.
    if (WwiseWrapper::exists()) WwiseWrapper::get().stopMedia();
    QELLayer::onExit();
}

void NPCSpineFullScreen::setPlayNodeAppearance(float growth) {
    const Size screen = rootNode().getContentSize();
    // The strip is the space left below the grown clip. With a screen height of 1200, a cell
    // height of 200 and a growth of 4, it is (1200 - 800) / 2 = 200.
    const float strip = (screen.height - originSize_.height * growth) / 2;
    node("playNode").setContentSize({screen.width, strip});
    node("playMenu").setPositionY(strip / 2);
}

void NPCSpineFullScreen::playVideo() {
    spine_->runAnimation(video_->animationName, /*loop=*/false);
    WwiseWrapper::get().playMedia(video_->soundEvent);
    switchButtons(/*playing=*/true);
    const OrvaSkeletonAnimation* skeleton = spine_->getSkeleton();
    // The play button comes back when this delay runs out. Without a skeleton the delay is 0.
    runAction(sequence(delay(skeleton ? skeleton->getAnimationDuration() : 0),
                       call([this] { switchButtons(/*playing=*/false); })));
    // Replays come through here as well, so each start is reported as a view.
    reportGalleryView(npcId_, *video_);
}

void NPCSpineFullScreen::pauseVideo() {
    // Cancels the pending button switch, which could otherwise fire in the middle of the next
    // playback.
    stopAllActions();
    spine_->stopAnimation();
    WwiseWrapper::get().stopMedia();
    switchButtons(/*playing=*/false);
}

void NPCSpineFullScreen::switchButtons(bool playing) {
    node("pauseButton").setVisible(playing);
    node("playButton").setVisible(!playing);
}

void NPCSpineFullScreen::exitMenu() {
    spine_->stopAnimation();
    // This has to come before animateCollapse, which queues the final exit on this same node.
    stopAllActions();
    animateCollapse();
    WwiseWrapper::get().stopMedia();
}

void NPCSpineFullScreen::animateCollapse() {
    // Touches stay off until the collapse is over, so a tap can't restart the clip or the exit.
    setTouchEnabledOnScreen(false);
    Node& root = rootNode();
    root.stopAllActions();
    root.runAction(fadeOut(kGrowDuration));
    holder_->stopAllActions();
    // The stored centre is in world space, while the holder moves in the root's space.
    holder_->runAction(
        scaleAndMove(originSize_.width / root.getContentSize().width, root.convertToNodeSpace(originCentre_)));
    runAction(sequence(delay(kGrowDuration), call([this] {
                           setTouchEnabledOnScreen(true);
                           exitMenuWithCallback({});
                       })));
}
