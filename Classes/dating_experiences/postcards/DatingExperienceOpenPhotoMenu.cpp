/*
 * Runs a swipeable postcard viewer on three reused picture nodes. init records the nodes' places,
 * scales, chapter texts and widths before the first drawing, because drawing overwrites some of
 * them and later redraws and animations start from the records. A drag moves the three nodes with
 * the finger. When it ends, swipe turns the ring by changing middle_, redraws the one node that
 * comes in from the side and sends the nodes to their spots. Entering the popup and completing a
 * swipe both lead to onPostcardViewed, which reports the postcard if it is unlocked.
 */
#include "dating_experiences/postcards/DatingExperienceOpenPhotoMenu.h"

#include <algorithm>
#include <cmath>

#include "Base/events/SystemEvents.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Masking.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/touch/TouchTests.h"
#include "Base/util/StringHelpers.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_experiences/postcards/PostcardFiles.h"
#include "dating_experiences/postcards/PostcardLabels.h"
#include "dating_experiences/ui/CarouselSwipe.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

// Tags the picture sprite, so that a redraw can find and remove the one drawn before.
constexpr int kPictureTag = 10;
// Also how long touches stay off after a swipe, so that a new drag cannot start while the pictures
// still move.
constexpr float kSwipeDuration = 0.15f;
constexpr float kSmallestScale = 0.9f;
/// How much a picture shrinks for each point away from the middle.
constexpr float kShrinkPerPoint = 0.00016666666f;
constexpr float kChapterGap = 20;

DatingExperiencesController& experiences() {
    return DatingExperiencesController::get();
}

float windowWidth() {
    return Director::get().getWinSize().width;
}

}  // namespace

DatingExperienceOpenPhotoMenu* DatingExperienceOpenPhotoMenu::create(int experienceId, int photoIndex) {
    return createObjectFunction<DatingExperienceOpenPhotoMenu>(experienceId, photoIndex);
}

bool DatingExperienceOpenPhotoMenu::init(int experienceId, int photoIndex) {
    if (!initScreen("DatingExperiencesOpenPhotoMenu.plist", {.dimmed = true})) return false;
    isPopup = true;
    shownAsPopup = true;
    experienceId_ = experienceId;
    photoIndex_ = photoIndex;
    // Photo indexes run on through all the conversations: two conversations with 2 and 3 postcards
    // give a count of 5 and the indexes 0 to 4.
    for (const auto& conversation : experiences().getConversationsParametersForExperience(experienceId))
        postcardCount_ += static_cast<int>(conversation.postcardRewards.size());
    // This must come before the first setAppearanceForNode, which replaces the chapter text and
    // changes the width of the milestones node.
    for (int ring = 0; ring < kRing; ++ring) {
        layouts_[ring] = {.chapterText = node<Label>("chapterLabel_%d", ring).getString(),
                          .milestonesWidth = node("milestonesNode_%d", ring).getContentSize().width};
        const Node& picture = node("picture_%d", ring);
        spots_[ring] = {picture.getPosition(), picture.getScale()};
    }
    // middle_ starts at 1, so nodes 0, 1 and 2 take the previous, the current and the next
    // postcard. For photo 0 the left node gets index -1 and is hidden.
    setAppearanceForNode(left(), photoIndex_ - 1);
    setAppearanceForNode(middle_, photoIndex_);
    setAppearanceForNode(right(), photoIndex_ + 1);
    // When the app comes back in the middle of a drag, the pictures return to their spots and the
    // drag is forgotten.
    addObserver(kNotificationAppWillEnterForeground, [this] {
        if (dragged_) swipe(0);
        dragged_ = false;
    });
    return true;
}

void DatingExperienceOpenPhotoMenu::onEnter() {
    QELLayer::onEnter();
    onPostcardViewed();
}

void DatingExperienceOpenPhotoMenu::setAppearanceForNode(int ring, int photoIndex) {
    Node& picture = node("picture_%d", ring);
    // The visibility is more than looks: swipe reads it to tell that there is no postcard on that
    // side.
    picture.setVisible(photoIndex >= 0 && photoIndex < postcardCount_);
    if (!picture.isVisible()) return;

    const auto [conversationIndex, postcard] = experiences().getPostcardInfoForPhotoIndex(experienceId_, photoIndex);
    if (!postcard) return;
    const std::string name = experiences().getExperienceName(experienceId_);
    const DatingExperienceState* state = experiences().getDatingExperienceState(experienceId_);
    // An experience without a state counts as locked.
    const bool unlocked = state && DatingExperiencesController::isPostcardUnlocked(*state, *postcard);
    std::string file = postcard->filename;
    if (unlocked) {
        node<Label>("unlockedTitle_%d", ring).setString(LocalizedText::createWithoutTranslating(name));
    } else {
        file = blurredPostcardFileName(file);
        node<Label>("title_%d", ring).setString(LocalizedText::createWithoutTranslating(name));
        createMilestoneGraphNode(ring, *postcard, conversationIndex);
    }
    node("lock_%d", ring).setVisible(!unlocked);
    node("lockedNode_%d", ring).setVisible(!unlocked);
    node("unlockedNode_%d", ring).setVisible(unlocked);

    // The node is reused for one postcard after another, so the old picture goes before the new
    // one is added.
    picture.removeChildByTag(kPictureTag);
    Sprite* sprite = createMaskedSprite(file, "npc_profile_image_mask.webp", false, true);
    if (!sprite) return;
    const float own = sprite->getBoundingBox().size.width;
    // Fits the picture to the background's width: a sprite 400 wide on a background of 200 has its
    // scale halved. The check avoids a division by zero.
    if (own > 0) sprite->setScale(sprite->getScale() * node("background_%d", ring).getBoundingBox().size.width / own);
    sprite->setPosition(picture.getContentSize().center());
    sprite->setTag(kPictureTag);
    picture.addChild(sprite);
}

void DatingExperienceOpenPhotoMenu::createMilestoneGraphNode(int ring,
                                                             const DatingExperiencePostcardParameters& postcard,
                                                             int conversationIndex) {
    Node& graph = node("graphNode_%d", ring);
    for (Node* mark : marks_[ring]) mark->removeFromParent();
    marks_[ring].clear();

    float x = 0;
    const std::string markName = "milestoneIcon_" + std::to_string(ring);
    for (const std::string& trigger : postcard.milestoneTriggers) {
        // The fill is set on the named icon before detachAndClone, so that the mark made from it
        // shows the state of this trigger.
        node("milestoneFillIcon_%d", ring).setVisible(experiences().isMilestoneCompleted(experienceId_, trigger));
        Node& mark = detachAndClone(markName);
        mark.setVisible(true);
        mark.setAnchorPoint(anchor::kLeft);
        mark.setPosition(x, graph.getContentSize().height / 2);
        graph.addChild(&mark);
        marks_[ring].push_back(&mark);
        x += mark.getBoundingBox().size.width;
    }
    // The icon that still bears the name serves only as the pattern for later marks, so it is
    // hidden; the marks themselves were made visible in the loop.
    node(markName).setVisible(false);
    Node& goal = node("goalCircle_%d", ring);
    // The goal circle follows the last mark. Three marks of 30 put it at 90, and with a circle of
    // 40 the graph becomes 130 wide.
    goal.setPositionX(x);
    const float goalWidth = goal.getBoundingBox().size.width;
    setContentWidth(graph, x + goalWidth);

    auto& chapter = node<Label>("chapterLabel_%d", ring);
    // The text comes from the saved layout because the label loses its "[num]" at the first
    // replacement. Conversation index 0 reads as chapter 1.
    chapter.setString(LocalizedText::createWithoutTranslating(
        stringReplaceAllCopy(layouts_[ring].chapterText, "[num]", std::to_string(conversationIndex + 1))));
    // With a graph of 130 and a device scale of 1, start is 150. In a saved width of 400 the label
    // may take 250; if it needs 80, the milestones node becomes 230 wide. Measuring from the
    // node's current width instead would shrink the room at each redraw.
    const float start = x + goalWidth + kChapterGap * QELDeviceInfo::getDeviceScale();
    fitLabelWidth(chapter, layouts_[ring].milestonesWidth - start);
    const float labelWidth = chapter.getContentSize().width;
    setContentWidth(node("milestonesNode_%d", ring), start + labelWidth);
    graph.setPositionX(start + labelWidth);
}

// Locked or unknown postcards are left out. postcardSeen is true only for the first viewing of a
// new postcard, so the notification is not repeated, while the analytics event goes out for each
// viewing.
void DatingExperienceOpenPhotoMenu::onPostcardViewed() {
    const auto [conversationIndex, postcard] = experiences().getPostcardInfoForPhotoIndex(experienceId_, photoIndex_);
    const DatingExperienceState* state = experiences().getDatingExperienceState(experienceId_);
    if (!postcard || !state || !DatingExperiencesController::isPostcardUnlocked(*state, *postcard)) return;
    if (DatingExperienceUIState::get().postcardSeen(postcard->postcardId))
        postNotification(kNotificationDatingExperiencePostcardSeen);
    AnalyticsController::experiencePostcardViewed(experiences().getExperienceName(experienceId_), postcard->postcardId);
}

// Swiping

void DatingExperienceOpenPhotoMenu::onTouchMoved(const Touch& touch) {
    // Once set, the flag stays until the touch ends, so a finger that returns to its starting
    // point still counts as dragging.
    if (!dragged_) dragged_ = calculateIfTouchMoved(touch);
    const float half = windowWidth() / 2;
    const float dx = touch.getDelta().x;
    for (int ring = 0; ring < kRing; ++ring) {
        Node& picture = node("picture_%d", ring);
        picture.setPositionX(picture.getPositionX() + dx);
        // Restores the size towards the middle: 300 points away gives 0.95, and from about 600
        // points on the scale stays at 0.9.
        picture.setScale(std::max(kSmallestScale, 1 - std::abs(half - picture.getPositionX()) * kShrinkPerPoint));
    }
}

void DatingExperienceOpenPhotoMenu::onTouchEnded(const Touch& touch) {
    const Node& area = node("touchabaleArea");
    const Vec2 point = area.getParent()->convertToNodeSpace(touch.getLocation());
    // Only a tap closes the popup; a drag that ends outside the area still goes on to swipe.
    if (!dragged_ && !area.getBoundingBox().contains(point)) return exitMenu();
    swipe(carouselSwipeDirection(touch.getLocation().x - touch.getStartLocation().x, windowWidth()));
    dragged_ = false;
}

void DatingExperienceOpenPhotoMenu::swipe(int step) {
    const int previous = middle_;
    // Adding kRing keeps the remainder from going negative: from 0, a step of -1 gives 2.
    middle_ = (middle_ + step + kRing) % kRing;
    // A hidden node means the end of the postcards. The step becomes 0, and the animation below
    // just brings the pictures back.
    if (!node("picture_%d", middle_).isVisible()) {
        middle_ = previous;
        step = 0;
    }
    photoIndex_ += step;
    const float width = node("picture_0").getContentSize().width;
    // After a step back, the new left node is the one that was on the right. It is redrawn and put
    // beyond the left edge first, so that it slides in from there rather than across the screen.
    if (step < 0) {
        setAppearanceForNode(left(), photoIndex_ - 1);
        node("picture_%d", left()).setPositionX(-width);
    } else if (step > 0) {
        setAppearanceForNode(right(), photoIndex_ + 1);
        node("picture_%d", right()).setPositionX(width + windowWidth());
    }
    // Pairs each node with its new place; spots 0, 1 and 2 are left, middle and right as init
    // found them.
    const std::array<std::pair<int, int>, kRing> targets{{{left(), 0}, {middle_, 1}, {right(), 2}}};
    for (const auto& [ring, spot] : targets) {
        node("picture_%d", ring)
            .runAction(
                together(moveTo(kSwipeDuration, spots_[spot].position), scaleTo(kSwipeDuration, spots_[spot].scale)));
    }
    setTouchEnabledOnScreen(false);
    runAction(sequence(delay(kSwipeDuration), call([this] { setTouchEnabledOnScreen(true); })));
    // A drag that falls back to the same postcard is not a new viewing.
    if (step != 0) onPostcardViewed();
}
