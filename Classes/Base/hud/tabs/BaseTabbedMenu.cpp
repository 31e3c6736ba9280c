/*
 * Shows one page at a time for a row of sub-tabs, and changes the title, the icons and the page
 * together when the selection moves. A tap goes through selectTabIfDifferent to selectTab, where
 * the sub-tab's controller may refuse; otherwise switchTo updates the row and the title, and
 * openSelectedTab replaces the page. init only loads the layout and fills the controllers, so
 * openInitialTab has to follow it. A lone sub-tab gets no cells, which is why code that reaches
 * for them checks hasTabCells first.
 */
#include "Base/hud/tabs/BaseTabbedMenu.h"

#include "Base/hud/MainLayer.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/content/ContentController.h"

using namespace engine;

namespace {

constexpr Size kCellSize{100, 73};
constexpr float kBarPadding = 40;
constexpr Vec2 kBadgeOffset{22, 22};

constexpr float kSwitchDuration = 0.2f;
constexpr float kBadgeFadeDuration = 0.3f;
constexpr float kTitleFadeOutDuration = 0.07333333f;
constexpr float kTitleSwellDuration = 0.10666667f;
constexpr float kTitleSettleDuration = 0.06666667f;
constexpr float kTitleSwell = 1.1f;

void updateNodeVisibility(Node& node, bool visible, float duration) {
    // Without this, an earlier fade out could still reach its hide step and hide a node that has
    // since been shown again.
    node.stopAllActions();
    if (duration <= 0) {
        node.setOpacity(visible ? Node::kOpaque : 0);
        node.setVisible(visible);
    } else if (visible) {
        node.setVisible(true);
        node.runAction(fadeIn(duration));
    } else {
        // Hiding comes last, because a node hidden at once would show nothing of its fade.
        node.runAction(sequence(fadeOut(duration), hide()));
    }
}

void updateNotificatorVisibility(Node& badge, bool visible, bool animated) {
    updateNodeVisibility(badge, visible, animated ? kBadgeFadeDuration : 0);
}

void updateTabIconVisibility(Node& icon, bool visible, bool animated) {
    updateNodeVisibility(icon, visible, animated ? kSwitchDuration : 0);
}

/// Null when the file is missing.
Sprite* createPicture(std::string_view file) {
    Sprite* picture = Sprite::create(file);
    if (picture) picture->setScale(QELLayer::ipadRetinaScaleFactor);
    return picture;
}

/// Cells are found by their index, so one whose picture is missing still takes its place.
Node& addCell(Node& holder, Node* cell, int index, Vec2 position) {
    if (!cell) cell = Node::create();
    cell->setTag(index);
    cell->setAnchorPoint(anchor::kCenter);
    cell->setPosition(position);
    holder.addChild(cell);
    return *cell;
}

}  // namespace

bool BaseTabbedMenu::init() {
    if (!initScreen(getPlistName(), {.size = MainLayer::popupWithFooterSize(), .withFooter = true})) return false;
    backKeyAction = BackKeyAction::AskToQuit;
    notificationBannersAllowed = true;
    addSeasonalDecoration();
    createTabControllers();
    return true;
}

void BaseTabbedMenu::addSeasonalDecoration() {
    const int id = ContentController::get().getActiveSeasonalDecorationsId();
    // An id of 7 loads "7_main_menu_decoration.webp". With an id of zero or less, or a missing
    // picture, the placeholder stays empty.
    if (Sprite* decoration = id > 0 ? createPicture(std::to_string(id) + "_main_menu_decoration.webp") : nullptr) {
        decoration->setAnchorPoint(anchor::kBottomLeft);
        decoration->setFlippedX(true);
        node("seasonalDecorationPlaceholder").addChild(decoration);
    }
}

void BaseTabbedMenu::onEnter() {
    QELLayer::onEnter();
    // This looks up cells, so with several sub-tabs openInitialTab must have run before the screen
    // is entered.
    updateTabNotificators(false);
}

void BaseTabbedMenu::setHeaderState() {
    setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources);
}

void BaseTabbedMenu::openInitialTab(const TabParameters* parameters) {
    // Added here because switchTo changes the title only when the index changes, which it doesn't
    // for the first page.
    addTitle(selectedTab_);
    if (!hasTabCells()) {
        node("tabBar").setVisible(false);
        // A lone sub-tab is opened without asking its controller, as there is nothing to fall back
        // on.
        createSelectedTabMenu(false, parameters);
        return;
    }
    createTabCells();
    if (getTabController(selectedTab_).handleTabSelection(*this, false, selectedTab_)) {
        switchTo(selectedTab_, false, parameters);
    } else if (!currentTabMenu_) {
        // A controller that refuses may have opened another page itself, and that one is kept.
        // Otherwise the first sub-tab opens without being asked, and without the parameters, which
        // were meant for the page that was refused.
        switchTo(0, false, nullptr);
    }
}

Node* BaseTabbedMenu::addTitle(int index) {
    Node& holder = node("headerTitleHolder");
    Sprite* title = createPicture(getTabController(index).getHeaderTitleImageFileName());
    if (title) title->setPosition(holder.getContentSize().center());
    holder.addChild(title);
    return title;
}

void BaseTabbedMenu::createTabCells() {
    const Size cellSize = scaled(kCellSize);
    const auto count = static_cast<float>(getTabCount());
    for (const char* name :
         {"tabBar", "tabBarUI", "tabBarDeselectedIcons", "tabBarSelectedIcons", "tabBarNotificators", "tabBarMenu"}) {
        setContentWidth(node(name), cellSize.width * count);
    }
    Node& background = node("tabBarBackground");
    // Three sub-tabs give 100 * 3 + 40 = 340, before the picture's own scale.
    setContentWidth(background, kCellSize.width * count + kBarPadding);  // A picture: it is scaled as a whole.
    background.setPositionX(node("tabBarUI").getContentSize().width / 2);

    for (int i = 0; i < getTabCount(); ++i) {
        const BaseTabbedMenuTabController& tab = getTabController(i);
        // The half puts the point in the middle of the cell: the third one, with i = 2, lies 2.5
        // cell widths along the row.
        const Vec2 centre = cellSize.at({static_cast<float>(i) + 0.5f, 0.5f});
        Node* icon = tab.getTabDeselectedIconNode();
        // The row's buttons take its taps. A living icon may be a layer of its own, whose box reaches far beyond the
        // picture: it must swallow no touch, here or where a tutorial lifts the row over its own buttons.
        if (auto* layer = dynamic_cast<Layer*>(icon)) layer->setTouchEnabled(false);
        addCell(node("tabBarDeselectedIcons"), icon, i, centre);
        // Selected icons and badges start hidden. switchTo reveals the icon of the open sub-tab,
        // and updateTabNotificators the badges that are due.
        addCell(node("tabBarSelectedIcons"), createPicture(tab.getSelectedIconFileName()), i, centre).setVisible(false);
        addCell(node("tabBarNotificators"), createPicture("system_notificatior.webp"), i, centre + scaled(kBadgeOffset))
            .setVisible(false);

        // The tag read here is the index that addCell gives the button below.
        MenuItem* button = MenuItem::create([this](MenuItem* sender) { tabSelected(sender->getTag()); });
        button->setName(tab.getAnalyticsTabButtonName());
        button->setContentSize(cellSize);
        addCell(node("tabBarMenu"), button, i, centre);
    }
}

Node& BaseTabbedMenu::cell(std::string_view holder, int index) const {
    // Goes by the order of the children, not by their tags, so the holders must contain nothing
    // before the cells and createTabCells must add one for each index, from left to right.
    return *node(holder).getChildren().at(index);
}

void BaseTabbedMenu::tabSelected(int index) {
    // The click is reported even if the controller then refuses the switch, because the result
    // only tells that another sub-tab was asked for.
    if (selectTabIfDifferent(index, true, nullptr, false)) {
        AnalyticsController::buttonClicked(getTabController(index).getAnalyticsTabButtonName());
    }
}

bool BaseTabbedMenu::selectTabIfDifferent(int index, bool animated, const TabParameters* parameters, bool forced) {
    if (index == selectedTab_) return false;
    selectTab(index, animated, forced, parameters);
    return true;
}

void BaseTabbedMenu::selectTab(int index, bool animated, bool forced, const TabParameters* parameters) {
    // The selected index isn't filtered out here: choosing it again rebuilds the page and leaves
    // the title alone.
    if (getTabController(index).handleTabSelection(*this, forced, index)) switchTo(index, animated, parameters);
}

void BaseTabbedMenu::switchTo(int index, bool animated, const TabParameters* parameters) {
    // The old index is kept because the row has to deselect it and the title changes only if the
    // two differ.
    const int oldIndex = std::exchange(selectedTab_, index);
    if (hasTabCells()) animateTabSelectionSwitch(oldIndex, animated);
    if (oldIndex != index) animateHeaderTitleSwitch(index);
    openSelectedTab(animated, parameters);
}

void BaseTabbedMenu::openSelectedTab(bool animated, const TabParameters* parameters) {
    // The old page leaves before the new one is created, since currentTabMenu_ can refer to only
    // one. It may be null already if the page has closed by itself.
    if (currentTabMenu_) currentTabMenu_->exitMenu();
    createSelectedTabMenu(animated, parameters);
    // Opening a sub-tab clears its news; the updates for the whole row skip the selected one.
    updateTabNotificatorAppearance(selectedTab_, false, animated);
}

void BaseTabbedMenu::createSelectedTabMenu(bool animated, const TabParameters* parameters) {
    currentTabMenu_ = getTabController(selectedTab_).createTabMenu(animated, parameters);
    node("menuPlaceholder").addChild(currentTabMenu_.get());
}

void BaseTabbedMenu::animateTabSelectionSwitch(int oldIndex, bool animated) {
    // The old sub-tab goes first. If both indices are equal, as on the first opening, the second
    // pass overrides the first and the sub-tab ends up selected.
    for (const auto& [index, selected] : {std::pair{oldIndex, false}, std::pair{selectedTab_, true}}) {
        updateTabIconVisibility(cell("tabBarSelectedIcons", index), selected, animated);
        updateTabIconVisibility(cell("tabBarDeselectedIcons", index), !selected, animated);
    }

    Node& highlight = node("tabBarSelectedBackground");
    const Vec2 target = cell("tabBarSelectedIcons", selectedTab_).getPosition();
    if (!animated) return highlight.setPosition(target);
    // Touches stay off until the highlight arrives, so that a second tap can't start another
    // switch halfway.
    setTouchEnabledOnScreen(false);
    // Cutting off an earlier move also drops its call that turns touches on; the new sequence
    // brings its own.
    highlight.stopAllActions();
    highlight.runAction(sequence(moveTo(kSwitchDuration, target), call([this] { setTouchEnabledOnScreen(true); })));
}

void BaseTabbedMenu::animateHeaderTitleSwitch(int index) {
    const Children& titles = node("headerTitleHolder").getChildren();
    // The newest title is the last child, as older ones may still be fading out. It has to be
    // picked before addTitle appends the next.
    if (auto* old = titles.empty() ? nullptr : dynamic_cast<Sprite*>(titles.back().get())) {
        old->runAction(sequence(fadeOut(kTitleFadeOutDuration), removeSelf()));
    }
    if (Node* title = addTitle(index)) {
        title->setOpacity(0);
        // Both steps are relative, so the scale set by createPicture survives: the title grows to
        // 1.1 times that scale, and the factor 1 / 1.1 brings it back.
        title->runAction(sequence(together(fadeIn(kTitleSwellDuration), scaleBy(kTitleSwellDuration, kTitleSwell)),
                                  scaleBy(kTitleSettleDuration, 1 / kTitleSwell)));
    }
}

std::string BaseTabbedMenu::getAnalyticsMenuOpenedCategoryName() const {
    return getTabController(selectedTab_).getAnalyticsTabName();
}

Vec2 BaseTabbedMenu::getTabIconWorldPosition(int index) const {
    // Without cells, the position of the bar itself is given, although the bar is hidden.
    return (hasTabCells() ? cell("tabBarSelectedIcons", index) : node("tabBar")).getWorldPosition();
}

void BaseTabbedMenu::updateTabNotificators(bool animated) {
    for (int i = 0; i < getTabCount(); ++i) {
        if (i != selectedTab_) updateTabNotificatorAppearance(i, getTabController(i).shouldShowNotificator(), animated);
    }
}

void BaseTabbedMenu::hideTabNotificators(bool animated) {
    for (int i = 0; i < getTabCount(); ++i) {
        if (i != selectedTab_) updateTabNotificatorAppearance(i, false, animated);
    }
}

void BaseTabbedMenu::updateTabNotificatorAppearance(int index, bool due, bool animated) {
    if (!hasTabCells()) return;
    // When the controller shows the news on the icon itself, the badge is left untouched, whether
    // news is due or not.
    if (!updateTabBarDeselectedIcon(index, due, animated)) updateTabBarNotificator(index, due, animated);
}

bool BaseTabbedMenu::updateTabBarDeselectedIcon(int index, bool due, bool animated) {
    return getTabController(index).updateDeselectedIcon(cell("tabBarDeselectedIcons", index), due, animated);
}

void BaseTabbedMenu::updateTabBarNotificator(int index, bool due, bool animated) {
    updateNotificatorVisibility(cell("tabBarNotificators", index), due, animated);
}
