/*
 * Builds a scrollable map with a pin for each dated conversation and opens a card for the pin that
 * is clicked. init places the pins first, since the scroll layer takes over the map and the first
 * centring needs reachedCount_. The nodes' tags carry the data: "datePin_N" holds the date's id
 * and "pin_N" its progress, and showDateInfo reads both back. A click selects the pin, waits for
 * its animation and shows the card, whose closing clears the selection.
 */
#include "npcs/dates/NPCDatesMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/WeakScreen.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "npcs/dates/NPCDateInfoMenu.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"

using namespace engine;

namespace {

constexpr int kMostPins = 20;
constexpr int kNoDate = -1;
constexpr int kDimmedOpacity = 127;
constexpr float kCentringDuration = 0.5f;
constexpr float kSelectionDuration = 0.3f;
constexpr float kPressShrink = 0.2f;
constexpr float kPressGrowth = 0.1f;

// Chapters count from 0, so with 3 read, chapters 0 to 2 are finished. Chapter 3 is in progress if
// its conversation has begun and is on a date, and 4 onwards are locked.
DateProgress getDateProgress(int chapter, int chaptersRead, int conversationId) {
    if (chapter < chaptersRead) return DateProgress::Finished;
    const ConversationState* begun = ActiveConversationsState::get().getConversationState(conversationId);
    return chapter == chaptersRead && begun && begun->onADate ? DateProgress::InProgress : DateProgress::Locked;
}

}  // namespace

NPCDatesMenu* NPCDatesMenu::create(Size size) {
    return createObjectFunction<NPCDatesMenu>(size);
}

bool NPCDatesMenu::init(Size size) {
    if (!initScreen("NPCDatesMenu.plist", {.size = size})) return false;
    attachLayout();
    setPinsAppearance();
    addScrollableLayer();
    // Reached pins come before locked ones, so this is the furthest one: two finished and one in
    // progress give index 2.
    if (reachedCount_ > 0) centerMapToPin(reachedCount_ - 1);
    setHeaderState();
    return true;
}

Handler NPCDatesMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"pinClicked", &NPCDatesMenu::pinClicked}});
}

// Runs once, from init: the counts start at zero and are only added to.
void NPCDatesMenu::setPinsAppearance() {
    const NPCProfile& npc = openProfile::npc();
    const NPCState* state = openProfile::state();
    const int chaptersRead = state ? state->conversationsRead() : 0;

    for (int chapter = 0; chapter < npc.getConversationsSize() && pinCount_ < kMostPins; ++chapter) {
        const int id = npc.conversations[chapter];
        const ConversationProfile* conversation = GameProfile::get().getProfile(id, tables::kConversations);
        // A conversation without a date takes no pin, so pin numbers differ from chapters: dates
        // in chapters 0, 2 and 5 get pins 0, 1 and 2.
        if (!conversation || conversation->dateId == kNoDate) continue;

        const DateProgress progress = getDateProgress(chapter, chaptersRead, id);
        if (progress == DateProgress::Finished) ++completedCount_;
        if (progress != DateProgress::Locked) ++reachedCount_;

        Node& pin = node("datePin_%d", pinCount_);
        pin.setVisible(true);
        pin.setTag(conversation->dateId);
        // The increment belongs here, after "datePin_%d" has used the same number.
        auto& picture = node<Sprite>("pin_%d", pinCount_++);
        picture.setTexture(getDatePicture("npc_date_pin_locked.webp", progress));
        picture.setTag(static_cast<int>(progress));
    }
}

void NPCDatesMenu::addScrollableLayer() {
    mapLayer_ = ScrollableLayer::create(ScrollDirection::Both);
    // The layer takes no touches itself; this menu's touch handlers pass them on.
    mapLayer_->setTouchEnabled(false);
    mapLayer_->setAnchorPoint(anchor::kBottomLeft);
    mapLayer_->setContentSize(getContentSize());
    rootNode().addChild(mapLayer_);

    Node& map = node("mapNode");
    const Size view = rootNode().getContentSize();
    const Size extent = map.getBoundingBox().size;
    // How far the map extends beyond the view. A map of 1000 by 900 in a view of 400 by 600 gives
    // 600 by 300, and placing it at (-600, -300) lines up the top right corners. Moving the layer
    // by 600 to the right then brings the map's left edge to the view's.
    const Vec2 range{extent.width - view.width, extent.height - view.height};
    map.setAnchorPoint(anchor::kBottomLeft);
    map.setPosition(-range.x, -range.y);
    changeNodeParent(map, *mapLayer_);

    mapLayer_->setScrollableArea(view);
    mapLayer_->leftmostPositionX = range.x;
    mapLayer_->bottomPositionY = range.y;
    mapLayer_->scrollToPosition(view.width / 2, view.height / 2, 0);
    mapLayer_->setSelectableMenus({&node<Menu>("datePinMenu")});
}

void NPCDatesMenu::centerMapToPin(int index) {
    const Vec2 pin = rootNode().convertToNodeSpace(node("datePin_%d", index).getWorldPosition());
    // Moves the layer by the pin's distance from the centre. With the centre at x 200, the pin at
    // 350 and the layer at 400, the target is 250: both shift by -150 and the pin lands on 200.
    const Vec2 target = rootNode().getContentSize().center() - pin + mapLayer_->getPosition();
    mapLayer_->scrollToPosition(target.x, target.y, kCentringDuration);
}

// Touches stay off while a pin is selected; an empty index turns them on again and restores the
// other pins.
void NPCDatesMenu::selectPin(std::optional<int> index) {
    selectedPin_ = index;
    setTouchEnabledOnLayer(!index);
    animatePinSelection();
}

void NPCDatesMenu::animatePinSelection() {
    for (int index = 0; index < pinCount_; ++index) {
        auto& pin = node<MenuItem>("datePin_%d", index);
        // An empty selectedPin_ equals no index, so then each pin fades back to full opacity.
        pin.runAction(index == selectedPin_ ? AnimationController::getPressBounceAnimation(
                                                  pin, pin, kPressShrink, kPressGrowth, kSelectionDuration)
                                            : fadeTo(kSelectionDuration, selectedPin_ ? kDimmedOpacity : kOpaque));
    }
}

void NPCDatesMenu::pinClicked(MenuItem& pin) {
    for (int index = 0; index < pinCount_; ++index) {
        if (&node("datePin_%d", index) != &pin) continue;
        selectPin(index);
        // The wait matches the length of the selection animation, so the card opens after the
        // bounce.
        runAction(sequence(delay(kSelectionDuration), call([this, index] { showDateInfo(index); })));
    }
}

void NPCDatesMenu::showDateInfo(int index) {
    centerMapToPin(index);
    const auto progress = static_cast<DateProgress>(node("pin_%d", index).getTag());
    // The card may close after this menu has gone or left the stage, hence the weak reference and
    // the check that it is running.
    const auto onClosed = [map = WeakScreen(this)] {
        if (map && map->isRunning()) static_cast<NPCDatesMenu*>(map.get())->selectPin(std::nullopt);
    };
    HudLayer::get().showMenu(NPCDateInfoMenu::create(node("datePin_%d", index).getTag(), progress, onClosed),
                             Show::AtOnce);
}

bool NPCDatesMenu::onTouchBegan(const Touch& touch) {
    return isTouchWithinNode(touch, rootNode()) && mapLayer_->onTouchBegan(touch);
}

void NPCDatesMenu::onTouchMoved(const Touch& touch) {
    mapLayer_->onTouchMoved(touch);
}

void NPCDatesMenu::onTouchEnded(const Touch& touch) {
    mapLayer_->onTouchEnded(touch);
}

void NPCDatesMenu::onTouchCancelled(const Touch& touch) {
    mapLayer_->onTouchCancelled(touch);
}
