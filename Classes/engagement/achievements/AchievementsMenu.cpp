// The list of achievements: which are listed, in what order, and where each cell goes.

#include "engagement/achievements/AchievementsMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Base/hud/MainLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/touch/ScrollableLayer.h"
#include "engagement/achievements/Achievement.h"
#include "engine/scene/Menu.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

// The two lengths go through scaled() wherever they are used, so they are not final sizes on the
// screen.
constexpr float kCellGap = 30;
constexpr float kFooterOverlayLength = 120;
constexpr float kScrollDuration = 0.5f;

// Index into totals_ and finished_, and also the suffix of the title nodes: 0 for the regular
// ones, 1 for the hidden ones.
int typeIndex(AchievementType type) {
    return type == AchievementType::Regular ? 0 : 1;
}

/// Regular ones first; unfinished before finished; the unfinished ones closest to their level first.
bool comesBefore(int a, int b) {
    const Achievement* first = PlayerState::get().getAchievementWithId(a);
    const Achievement* second = PlayerState::get().getAchievementWithId(b);
    // Without both achievements there is nothing to compare, so the ids decide.
    if (!first || !second) return a < b;
    const bool firstRegular = first->getAchievementType() == AchievementType::Regular;
    if (firstRegular != (second->getAchievementType() == AchievementType::Regular)) return firstRegular;
    if (first->isFinished() != second->isFinished()) return second->isFinished();
    if (first->isFinished()) return a < b;
    const double difference = static_cast<double>(first->getPercentage()) - second->getPercentage();
    // Percentages that are practically equal fall through to the id, which keeps the order the
    // same from one entry to the next.
    if (std::abs(difference) > std::numeric_limits<double>::epsilon()) return difference > 0;
    return a < b;
}

}  // namespace

AchievementsMenu* AchievementsMenu::create(bool withFooter) {
    return createObjectFunction<AchievementsMenu>(withFooter);
}

bool AchievementsMenu::init(bool withFooter) {
    withFooter_ = withFooter;
    const Size size = withFooter ? MainLayer::popupWithFooterSize() : MainLayer::popupWithoutFooterSize();
    if (!initScreen("AchievementsMenu.plist", {.size = size, .withFooter = withFooter})) return false;
    notificationBannersAllowed = true;
    return true;
}

void AchievementsMenu::setHeaderState() {
    setHeader(HeaderMenuState::Achievements, HeaderRightState::HideResources);
}

// Runs again on each return to the menu, so the list and both counters have to be cleared first,
// or loadAndSort and setAppearance would add to the old ones.
void AchievementsMenu::onEnter() {
    QELLayer::onEnter();
    sorted_.clear();
    totals_ = {};
    finished_ = {};
    setTouchEnabledOnLayer(true);
    loadAndSort();
    setAppearance();
    addObserver(kNotificationAchievementUpdated, [this](int id) { animateCellFlipping(id); });
}

void AchievementsMenu::loadAndSort() {
    for (const auto& [id, achievement] : PlayerState::get().achievements) {
        const AchievementProfile* profile = achievement->getProfile();
        if (!profile || !profile->enabled || profile->achievementType == AchievementType::CustomDate) continue;
        sorted_.push_back(id);
        // Counted before any cell is placed, because setAppearance needs the number of hidden ones
        // to know where their title goes.
        ++totals_[typeIndex(profile->achievementType)];
    }
    std::ranges::stable_sort(sorted_, comesBefore);
}

void AchievementsMenu::setAppearance() {
    Node& list = node("achievementsNode");
    Node& hiddenTitle = node("titleNodeHolder_1");
    float y = scaled(kCellGap);
    int placed = 0;
    // y grows upwards from the foot of the list, so the cells are placed from the last to the
    // first.
    for (auto id = sorted_.rbegin(); id != sorted_.rend(); ++id) {
        // The hidden ones are sorted last and so are placed first. With two hidden and five
        // regular, the title goes in after two cells, above the hidden ones and below the regular
        // ones.
        if (placed == totals_[1]) {
            hiddenTitle.setPositionY(y);
            y += hiddenTitle.getContentSize().height;
        }
        const Achievement* achievement = PlayerState::get().getAchievementWithId(*id);
        if (!achievement) continue;
        QELLayer& cell = cellFor(*achievement);
        setCellAppearance(cell, *achievement);
        if (achievement->isFinished()) ++finished_[typeIndex(achievement->getAchievementType())];
        // With the anchor at the bottom, y is the cell's lower edge, and adding its height and the
        // gap gives the next one's.
        cell.setAnchorPoint(anchor::kBottom);
        cell.setPosition(list.getContentSize().width / 2, y);
        y += cell.getContentSize().height + scaled(kCellGap);
        ++placed;
    }
    // Without regular achievements the loop ends before its own check can match, so the title is
    // placed here. Otherwise placed is already larger than totals_[1].
    if (placed == totals_[1]) {
        hiddenTitle.setPositionY(y);
        y += hiddenTitle.getContentSize().height;
    }
    setContentHeight(list, y);
    node("footerOverlay").setVisible(!withFooter_);

    // Without the footer the fade stands at the screen's foot: the list starts above it, so that the last cell can
    // be scrolled clear of it, rather than the room being left above the first one.
    const float foot = withFooter_ ? 0 : scaled(kFooterOverlayLength);
    list.setPositionY(foot);
    Node& header = node("header");
    header.setPositionY(foot + y);
    // The scrolled length covers the room at the foot, the list and the header standing on top of
    // it.
    const float length = foot + y + header.getContentSize().height;
    setContentHeight(node("scrollableNode"), length);
    // The scroll list is installed on the first entry only; later entries just give it the new
    // length.
    if (!scroll_) scroll_ = &ScrollList::install(node("scrollableLayerHolder"), node("scrollableNode"));
    scroll_->setLength(length);
    scroll_->getScrollLayer().scrollToTop(0);
    // The titles have to wait for the loop above, which counts finished_.
    setTitleAndInfo(0);
    setTitleAndInfo(1);
}

// Finds the achievement's cell by its tag, or builds and tags one. The tag is what lets a cell be
// used again on the next entry.
QELLayer& AchievementsMenu::cellFor(const Achievement& achievement) {
    Node& list = node("achievementsNode");
    if (auto* cell = dynamic_cast<QELLayer*>(list.getChildByTag(achievement.achievementId))) {
        // Puts back the vertical scale measured on the first cell, in case an animation left it
        // changed.
        cell->node("cell").setScaleY(cellScale_);
        return *cell;
    }
    const bool regular = achievement.getAchievementType() == AchievementType::Regular;
    QELLayer* cell = QELLayer::create(regular ? "AchievementsCell.plist" : "AchievementsCellHidden.plist");
    cell->setTouchEnabled(false);
    cell->acceptTouches = false;
    // Makes the anchor count when the cell is positioned; setAppearance relies on this to stack
    // the cells by their lower edges.
    cell->setIgnoreAnchorPointForPosition(false);
    // The layer takes the size of its inner "cell" node, since setAppearance reads the layer's
    // height to place the next one.
    cell->setContentSize(cell->node("cell").getContentSize());
    cell->attachLayout();
    cell->setTag(achievement.achievementId);
    list.addChild(cell);
    // Zero means not measured yet, so the first cell built sets the step and the scale for all.
    if (cellStep_ == 0) {
        cellStep_ = cell->getBoundingBox().size.height + scaled(kCellGap);
        cellScale_ = cell->node("cell").getScaleY();
    }
    return *cell;
}

void AchievementsMenu::setTitleAndInfo(int type) {
    const std::string suffix = std::to_string(type);
    setLabel("currentCount_" + suffix, std::to_string(finished_[type]));
    // The count is kept in the tag as well, as a number beside the label's text.
    node("currentCount_%d", type).setTag(finished_[type]);
    setLabel("maxCount_" + suffix, "/" + std::to_string(totals_[type]));
    Node& line = node("headerLine_%d", type);
    if (line.getParent()) line.setScaleX(line.getParent()->getContentSize().width / line.getContentSize().width);
}

void AchievementsMenu::scrollToAchievement(int achievementId) {
    const auto found = std::ranges::find(sorted_, achievementId);
    if (found == sorted_.end() || !scroll_) return;
    ScrollableLayer& layer = scroll_->getScrollLayer();
    // The index is the number of cells above the wanted one: the third entry moves the list by two
    // steps. The distance is added to the current position, so it is meant to start from the top,
    // where setAppearance leaves the list.
    const float k = static_cast<float>(found - sorted_.begin());
    layer.scrollToPosition(layer.getPositionX(), layer.getPositionY() + cellStep_ * k, kScrollDuration, false, true);
}
