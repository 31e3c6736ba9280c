// The look book's tabs, and the panel of tabs and items that slides up and down.

#include <cmath>

#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollableLayer.h"
#include "avatar/look_book/LookBookMenu.h"
#include "avatar/look_book/LookBookTabs.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/model/Model.h"

using namespace engine;

namespace {

constexpr float kSwitchDuration = 0.16f;
constexpr float kEaseRate = 1.5f;
constexpr int kDimmedItemsOpacity = 25;
constexpr float kItemsDrop = 10;
/// The tab bar's back plate reaches this far past the tabs, in design points.
constexpr float kTabBarPadding = 332;

constexpr float kPanelDelay = 0.08f;
constexpr float kPanelMoveDuration = 0.2f;
// Equal to `kPanelDelay` plus `kPanelMoveDuration`, 0.08 + 0.2, so change it along with them.
constexpr float kPanelScrollRefresh = 0.28f;
/// Of the model's height, how much the panel leaves in sight when it shows more.
constexpr float kShownModelShare = 0.75f;
constexpr float kRaisedGap = 30;

LocalizedText titleOf(ChangeAvatarType tab) {
    return LocalizedText::createAndTranslate(lookBookTab(tab).title);
}

}  // namespace

// Tabs

void LookBookMenu::setTabAppearance() {
    // Node names and tags end in the number of the `ChangeAvatarType`, so the hair tab is
    // "image_active_1" and "selectedBack_1".
    const int tab = static_cast<int>(currentTab_);
    setLabel("changeAvatarTypeLabel", titleOf(currentTab_));
    node("image_active_%d", tab).setOpacity(kOpaque);
    Node& highlight = node("selectedBack_%d", tab);
    // A tab switch shrinks the plate of the tab left behind to 0, so the scale has to be set here
    // as well as the opacity.
    highlight.setScale(tabIconScale_);
    highlight.setOpacity(kOpaque);
}

// Packs the visible tabs from the left without gaps, then fits the two back plates to their
// number. Hidden tabs take up no room.
void LookBookMenu::centerTabs() {
    const float deviceScale = QELDeviceInfo::getDeviceScale();
    const float pitch = node("selectedBack_0").getContentSize().width * deviceScale;
    int shown = 0;
    for (Node* tab : node("tabMenu").getChildren()) {
        if (!tab->isVisible()) continue;
        // Places the tab's middle: with a pitch of 100, the first visible tab stands at 50 and the
        // second at 150.
        tab->setPositionX(static_cast<float>(shown) * pitch + pitch / 2);
        const bool current = tab->getTag() == static_cast<int>(currentTab_);
        // Each tab has a plain and an active image, and exactly one of them is opaque.
        node("image_%d", tab->getTag()).setOpacity(current ? 0 : kOpaque);
        node("image_active_%d", tab->getTag()).setOpacity(current ? kOpaque : 0);
        ++shown;
    }
    Node& back = node("categoryBack");
    // The pitch includes the device scale, which is divided out again because this size is in
    // design points. Four tabs 90 wide at a scale of 2 have a pitch of 180, and the plate becomes
    // 4 * 180 / 2 + 332 = 692 wide.
    back.setContentSize(
        {static_cast<float>(shown) * pitch / deviceScale + kTabBarPadding, back.getContentSize().height});
    Node& selection = node("categorySelection");
    selection.setContentSize({static_cast<float>(shown) * pitch, selection.getContentSize().height});
    // Reads the width that was just set, so the plate must be resized first.
    selection.setPositionX(back.getContentSize().width / 2);
}

void LookBookMenu::tabSelected(MenuItem& tab) {
    const auto chosen = static_cast<ChangeAvatarType>(tab.getTag());
    // Without this, choosing the current tab again would run the shrinking and the growing
    // animation on the same nodes.
    if (chosen == currentTab_) return;
    // The current tab changes before anything else, because the animations below read
    // `currentTab_` as the new tab and get the old one as an argument.
    const ChangeAvatarType previous = std::exchange(currentTab_, chosen);
    std::vector<Node*> cells = createThumbnails();
    animateTabButtonSwitch(previous);
    animateTabContentSwitch(std::move(cells));
    zoomAndPosition(/*animated=*/true);
    // A new tab starts with the panel at rest, whatever position the last one was left in.
    resetBottomNodeState();
}

// The plain images only fade, while the active image and the plate behind it also scale, between 0
// and `tabIconScale_`.
void LookBookMenu::animateTabButtonSwitch(ChangeAvatarType previous) {
    const int before = static_cast<int>(previous);
    const int now = static_cast<int>(currentTab_);
    // Builds a new action on each call, so that no two nodes share one.
    const auto shrinkOut = [] {
        return together(fadeOut(kSwitchDuration), easeOut(scaleTo(kSwitchDuration, 0), kEaseRate));
    };
    const auto growIn = [this] {
        return together(fadeIn(kSwitchDuration), easeOut(scaleTo(kSwitchDuration, tabIconScale_), kEaseRate));
    };

    node("image_%d", before).runAction(fadeIn(kSwitchDuration));
    node("image_active_%d", before).runAction(shrinkOut());
    node("selectedBack_%d", before).runAction(shrinkOut());
    node("image_%d", now).runAction(fadeOut(kSwitchDuration));
    node("image_active_%d", now).runAction(growIn());
    node("selectedBack_%d", now).runAction(growIn());

    // The title is swapped while it is invisible. It is read from `currentTab_` at that moment,
    // not when the animation starts.
    node("changeAvatarTypeLabel")
        .runAction(sequence(fadeOut(kSwitchDuration),
                            call([this] { setLabel("changeAvatarTypeLabel", titleOf(currentTab_)); }),
                            fadeIn(kSwitchDuration)));
}

void LookBookMenu::animateTabContentSwitch(std::vector<Node*> cells) {
    // The cells wait for the old ones to fade, so they are held until they are laid out.
    std::vector<AutoManagedPtr<Node>> held(cells.begin(), cells.end());
    // Touches stay off until the last step of the sequence, so the player cannot switch tabs again
    // while the cells are being exchanged.
    setTouchEnabledOnScreen(false);
    const Vec2 drop(0, scaled(kItemsDrop));
    // The old cells sink and dim, the new ones are laid out at the lowest point, and the same
    // distance is then moved back, so the node ends where it began.
    node("itemsNode")
        .runAction(sequence(together(fadeTo(kSwitchDuration, kDimmedItemsOpacity), moveBy(kSwitchDuration, -drop)),
                            call([this, held = std::move(held)] {
                                std::vector<Node*> fresh;
                                for (const auto& cell : held) fresh.push_back(cell.get());
                                loadOptions(fresh);
                            }),
                            together(fadeIn(kSwitchDuration), moveBy(kSwitchDuration, drop)),
                            call([this] { setTouchEnabledOnScreen(true); })));
}

// The panel

void LookBookMenu::setBottomNodePosition(BottomNodePosition position) {
    // The panel and its clip move to the same height y, where 0 is the resting place and a
    // negative value lies below it.
    const float panel = node("selectNode").getBoundingBox().size.height;
    const float tabBar = node("categoryBack").getBoundingBox().size.height;
    float y = 0;
    switch (position) {
        case BottomNodePosition::Resting: break;
        case BottomNodePosition::ShowMore:
            // The model's height as it stands on the face tab, where its stage has its own scale.
            y = node("modelNodePosition_0").getPositionY() +
                kShownModelShare * model_->getContentSize().height * model_->getScaleY() * stage_.scale() - panel -
                tabBar;
            break;
        case BottomNodePosition::Raised:
            // Puts the panel's top edge a small gap below the closet's top. With a closet 900
            // high, a panel of 500 and a scaled gap of 30, y is 370.
            y = node("closetTop").getBoundingBox().size.height - panel - scaled(kRaisedGap);
            break;
        // Lowers the panel by its own height and the tab bar's: 500 and 100 give -600.
        case BottomNodePosition::Hidden: y = -(panel + tabBar); break;
    }
    // Cuts the fraction toward zero, so 370.6 becomes 370 and -600.6 becomes -600.
    y = std::trunc(y);
    // From the top, showing more brings the panel down, so its arrow points down there.
    node("moreButton").setRotation(position == BottomNodePosition::Raised ? 180 : 0);
    animateNodeToHeight(node("selectNode"), y);
    animateNodeToHeight(*clipNode_, y);

    // Each move starts again from the saved limits, so the shorter scroll range of ShowMore does
    // not outlast that position.
    scrollLayer_->leftmostPositionX = savedLeftmostX_;
    scrollLayer_->bottomPositionY = savedBottomY_;
    // More of the grid is in sight, so it needs less room to scroll.
    if (position == BottomNodePosition::ShowMore) scrollLayer_->bottomPositionY = std::max(0.f, savedBottomY_ - y);
    // `setPopupParameters` reads this to put the panel back when its popup closes.
    bottomNodePosition_ = position;
    scrollLayer_->refreshPosition(kPanelScrollRefresh);
}

// Slides a node to x 0 and the given height, with the layer's touches off meanwhile. It is also
// used for nodes other than the panel.
void LookBookMenu::animateNodeToHeight(Node& target, float y) {
    setTouchEnabledOnLayer(false);
    // Stopping an earlier slide also drops its last step, which would have turned touches back on.
    // The new sequence ends with the same step, so touches still return.
    target.stopAllActions();
    target.runAction(sequence(delay(kPanelDelay), easeInOut(moveTo(kPanelMoveDuration, {0, y}), kEaseRate),
                              call([this] { setTouchEnabledOnLayer(true); })));
}

// The buttons hold the panel's state: one of more and less is visible, and one of shrink and
// expand. The toggles read that visibility, so buttons and position must change together.
void LookBookMenu::resetBottomNodeState() {
    node("moreButton").setVisible(true);
    node("shrinkButton").setVisible(true);
    node("lessButton").setVisible(false);
    node("expandButton").setVisible(false);
    setBottomNodePosition(BottomNodePosition::Resting);
}

// Goes from any position with the more button to ShowMore, and from there back to Resting. With
// neither button visible it does nothing.
void LookBookMenu::toggleShowMore() {
    const bool more = node("moreButton").isVisible();
    if (more) {
        setBottomNodePosition(BottomNodePosition::ShowMore);
    } else if (node("lessButton").isVisible()) {
        setBottomNodePosition(BottomNodePosition::Resting);
    } else {
        return;
    }
    node("moreButton").setVisible(!more);
    node("lessButton").setVisible(more);
    // The panel is no longer raised after either move, so the other pair of buttons returns to its
    // resting state.
    node("shrinkButton").setVisible(true);
    node("expandButton").setVisible(false);
}

// The counterpart of `toggleShowMore`: the shrink button raises the panel, even straight from
// ShowMore, and the expand button that replaces it brings the panel back to rest.
void LookBookMenu::toggleExpand() {
    const bool expand = node("expandButton").isVisible();
    if (expand) {
        setBottomNodePosition(BottomNodePosition::Resting);
    } else if (node("shrinkButton").isVisible()) {
        setBottomNodePosition(BottomNodePosition::Raised);
    } else {
        return;
    }
    node("moreButton").setVisible(true);
    node("lessButton").setVisible(false);
    node("expandButton").setVisible(!expand);
    node("shrinkButton").setVisible(expand);
}

void LookBookMenu::moreButtonClicked() {
    // The event is named before the toggle, which flips the visibility that the name depends on.
    AnalyticsController::buttonClicked(node("moreButton").isVisible() ? "MaximizeView" : "MinimizeView", {},
                                       "PcEditor");
    toggleShowMore();
}

void LookBookMenu::expandButtonClicked() {
    toggleExpand();
}
