/*
 * Runs the tabs of an NPC's gallery, along with the collection counter and reward button of the
 * open one. init finds out which tabs have content, spreads them over the strip, selects one and
 * then listens for purchases and views. createTab builds a page from kTabs and counts its
 * collection into totalCount_ and unlockedCount_, which the counter and the reward popup read. Tab
 * numbers serve as GalleryTab, as index into kTabs and in the node names, and for collectibles as
 * CollectibleType too.
 */
#include "npcs/gallery/GalleryMenu.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/bonus_scenes/BonusScenesUIState.h"
#include "avatar/bonus_scenes/NPCBonusScenesMenu.h"
#include "engine/text/Label.h"
#include "npcs/dates/NPCDatesMenu.h"
#include "npcs/gallery/NPCAspirationMenu.h"
#include "npcs/gallery/NPCAudioMenu.h"
#include "npcs/gallery/NPCDescriptionMenu.h"
#include "npcs/gallery/NPCPhotoMenu.h"
#include "npcs/gallery/NPCVideoMenu.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/CollectibleProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/rewards/CollectibleRewardMenu.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/rewards/PendingRewardController.h"

using namespace engine;

namespace {

constexpr Color4B kCompleteColor{255, 255, 255, 255};
constexpr Color4B kIncompleteColor{137, 150, 165, 255};

// One row per tab. The rows are looked up by tab number, so they must keep the order of
// GalleryTab.
struct TabInfo {
    QELLayer* (*createPage)(Size size);
    std::string_view analyticsName;
    std::string_view title;  ///< Empty where the page gives its own.
    std::string_view rewardTitle;
    std::string_view rewardText;
};

// Gives the pages' own create functions one common signature, so that the table can hold them.
template <class Page>
QELLayer* createPage(Size size) {
    return Page::create(size);
}

/// By GalleryTab.
constexpr TabInfo kTabs[] = {
    {createPage<NPCPhotoMenu>, "Images", {}, "Photos reward", "Unlock all photos to win"},
    {createPage<NPCVideoMenu>, "Videos", {}, "Videos reward", "Unlock all videos to win"},
    {createPage<NPCAudioMenu>, "Audios", {}, "Audios reward", "Unlock all audios to win"},
    {createPage<NPCAspirationMenu>, "Aspirations", {}, "Aspirations reward", "Unlock all aspirations to win"},
    {createPage<NPCDescriptionMenu>, "Description", "PERSONAL INFO", {}, {}},
    {createPage<NPCBonusScenesMenu>, "BonusScenes", "BONUS SCENES", {}, {}},
    {createPage<NPCDatesMenu>, "DateMap", "DATES", "Dates reward", "Unlock all dates to win"},
};

// Relies on the collectible tabs coming first in GalleryTab, with Aspirations the last of them.
// Only for these may the tab be cast to CollectibleType.
bool holdsCollectibles(GalleryTab tab) {
    return tab <= GalleryTab::Aspirations;
}

}  // namespace

GalleryMenu* GalleryMenu::create(Size size, GalleryTab tab, MenuOpenCause cause) {
    return createObjectFunction<GalleryMenu>(size, tab, cause);
}

bool GalleryMenu::init(Size size, GalleryTab tab, MenuOpenCause cause) {
    if (!BaseTabMenu::init(size)) return false;
    // Needed before the tabs are set up, since hasContent reads it.
    npc_ = &openProfile::npc();
    newDatesMenuEnabled_ = boolForKey(Parameters::get().getParameters(), "newDatesMenuEnabled");
    setTabsVisibility();
    setTabsPositions();
    onAppear(/*animated=*/false);

    const int requested = static_cast<int>(tab);
    // A tab without content cannot be opened, so the request falls back to the first visible one.
    selectTab(isTabVisible(requested) ? requested : visibleTabs_.front(), /*animated=*/false, /*sendAnalytics=*/true,
              cause);
    for (const int visible : visibleTabs_) setNotificatorAppearance(visible);
    addObserver(kNotificationCollectibleBought, &GalleryMenu::collectibleBought);
    addObserver(kNotificationCollectibleSeen, &GalleryMenu::updateSelectedTabAppearance);
    return true;
}

int GalleryMenu::getTabCount() const {
    return std::size(kTabs);
}

Handler GalleryMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"rewardButtonClicked", &GalleryMenu::collectRewardClicked}},
                  BaseTabMenu::getHandleForSelector(name));
}

bool GalleryMenu::getShouldShowResources() const {
    // The cast gives null for a page of another kind, such as NPCDatesMenu, and the resources are
    // then not asked for.
    const auto* list = dynamic_cast<NPCBaseTabMenu*>(getCurrentTabMenu());
    return list && list->hasCollectiblesForSale();
}

// The tabs

bool GalleryMenu::hasContent(GalleryTab tab) const {
    if (holdsCollectibles(tab)) return !npc_->getCollectibleIds(static_cast<CollectibleType>(tab)).empty();
    if (tab == GalleryTab::Dates) return newDatesMenuEnabled_ && npc_->hasDates();
    // This tab is always there, so visibleTabs_ is never empty, which the calls to front() rely
    // on.
    if (tab == GalleryTab::PersonalInfo) return true;
    // With bonus scenes switched off, the tab still stays for a player who is in the middle of
    // reading one.
    const NPCState* state = NPCState::get(npc_->profileId);
    return !npc_->bonusScenes.empty() &&
           (BonusScenesController::get().isEnabled() || (state && state->readingBonusScene));
}

bool GalleryMenu::isTabVisible(int tab) const {
    return std::ranges::count(visibleTabs_, tab) > 0;
}

// Fills visibleTabs_ in ascending order; the positions and the fallback tab in init depend on it.
void GalleryMenu::setTabsVisibility() {
    visibleTabs_.clear();
    for (int tab = 0; tab < getTabCount(); ++tab) {
        const bool visible = hasContent(static_cast<GalleryTab>(tab));
        node("tab_%d", tab).setVisible(visible);
        if (visible) visibleTabs_.push_back(tab);
    }
}

void GalleryMenu::setTabsPositions() {
    const float strip = node("tabMenu").getContentSize().width;
    Node& first = node("tab_%d", visibleTabs_.front());
    // A lone tab goes in the middle; the step below would divide by zero.
    if (visibleTabs_.size() == 1) return first.setPositionX(strip / 2);

    const float width = first.getBoundingBox().size.width;
    // Spreads the centres so that the outer tabs touch the strip's ends. A strip of 600 with five
    // tabs 120 wide gives a step of (600 - 120) / 4 = 120 and centres at 60, 180, 300, 420 and
    // 540.
    const float step = (strip - width) / static_cast<float>(visibleTabs_.size() - 1);
    float x = width / 2;
    // std::exchange hands out the current x and stores the next one.
    for (const int tab : visibleTabs_) node("tab_%d", tab).setPositionX(std::exchange(x, x + step));
}

void GalleryMenu::setTabAppearance(int tab) {
    if (!isTabVisible(tab)) return;
    const bool selected = tab == selectedTab_;
    node("icon_%d", tab).setVisible(!selected);
    node("activeIcon_%d", tab).setVisible(selected);
    node("tabActive_%d", tab).setVisible(selected);
}

// Bonus scenes have news until their tab has been seen, and again while this NPC is on the pending
// list. Collectible tabs have news while something of their type is unseen; the other tabs have
// none.
bool GalleryMenu::hasNews(GalleryTab tab) const {
    if (tab == GalleryTab::BonusScenes) {
        const BonusScenesUIState& shown = BonusScenesUIState::get();
        return !shown.bonusScenesTabSeen || shown.pendingBonusSceneTabNotificatorNPCIds.contains(npc_->profileId);
    }
    const NPCState* state = NPCState::get(npc_->profileId);
    return holdsCollectibles(tab) && state && state->getUnseenCount(static_cast<CollectibleType>(tab)) > 0;
}

void GalleryMenu::setNotificatorAppearance(int tab) {
    node("notificationDot_%d", tab).setVisible(hasNews(static_cast<GalleryTab>(tab)));
}

QELLayer* GalleryMenu::createTab(int index, const BaseTabParameters* /*parameters*/) {
    const auto tab = static_cast<GalleryTab>(index);
    QELLayer* page =
        kTabs[index].createPage(node(tab == GalleryTab::Dates ? "dateMenuNode" : "menuNode").getContentSize());
    // Leaves before the header nodes and counts change, so they still describe the previous tab.
    if (!page) return nullptr;

    if (tab == GalleryTab::BonusScenes) setNotificatorAppearance(index);
    // Shown first because a previous tab may have hidden it; setRewardButtonAppearance hides it
    // again if the reward has been collected.
    node("rewardNode").setVisible(tab != GalleryTab::PersonalInfo);
    if (tab != GalleryTab::PersonalInfo) {
        // Must precede setRewardButtonAppearance, which shows the counts stored here.
        countCollection(tab, *page);
        setRewardButtonAppearance(index);
    }
    setTabName(tab, *page);
    return page;
}

void GalleryMenu::setTabName(GalleryTab tab, const QELLayer& page) {
    // A list page supplies its own title; for the others it comes from kTabs.
    const auto* list = dynamic_cast<const NPCBaseTabMenu*>(&page);
    setLabel("tabNameLabel",
             LocalizedText::createAndTranslate(list ? list->getTabTitle() : kTabs[static_cast<int>(tab)].title));
    node("tabNameBackground").setVisible(tab != GalleryTab::PersonalInfo && tab != GalleryTab::Dates);
}

void GalleryMenu::sendTabClickedAnalyticEvent(int tab, MenuOpenCause cause) {
    AnalyticsController::menuOpened("NPC Profile", kTabs[tab].analyticsName, {}, cause, npc_);
}

// The collection and its reward

void GalleryMenu::countCollection(GalleryTab tab, const QELLayer& page) {
    const NPCState* state = NPCState::get(npc_->profileId);
    if (const auto* map = dynamic_cast<const NPCDatesMenu*>(&page)) {
        totalCount_ = map->getPinCount();
        unlockedCount_ = map->getCompletedCount();
    } else if (tab == GalleryTab::BonusScenes) {
        totalCount_ = static_cast<int>(npc_->bonusScenes.size());
        unlockedCount_ = state ? static_cast<int>(state->finishedBonusSceneIds.size()) : 0;
    } else {
        const auto type = static_cast<CollectibleType>(tab);
        totalCount_ = static_cast<int>(npc_->getCollectibleIds(type).size());
        unlockedCount_ = state ? state->getBoughtCount(type) : 0;
    }
}

bool GalleryMenu::isRewardCollected(int tab) const {
    const NPCState* state = NPCState::get(npc_->profileId);
    if (!state) return false;
    const auto found = state->collectiblesRewardCollected.find(static_cast<CollectibleType>(tab));
    // A missing entry means the same as false: not collected.
    return found != state->collectiblesRewardCollected.end() && found->second;
}

// Only collectible tabs have a gift, and it disappears with its counter once collected. Bonus
// scenes and dates get a plain counter.
void GalleryMenu::setRewardButtonAppearance(int tab) {
    const bool hasReward = holdsCollectibles(static_cast<GalleryTab>(tab));
    if (hasReward && isRewardCollected(tab)) return node("rewardNode").setVisible(false);

    node("giftNode").setVisible(hasReward);
    node("noRewardCounter").setVisible(!hasReward);
    if (!hasReward) return setCounterData(node<Label>("noRewardCollectionLabel"));

    auto& counter = node<Label>("collectionLabel");
    setCounterData(counter);
    counter.setTextColor(isComplete() ? kCompleteColor : kIncompleteColor);
    node("inactiveRewardButton").setVisible(!isComplete());
    node("activeRewardButton").setVisible(isComplete());
}

void GalleryMenu::setCounterData(Label& label) const {
    // Three unlocked out of twelve reads "3/12".
    label.setString(LocalizedText::createFromInteger(unlockedCount_, {}, "/" + std::to_string(totalCount_)));
}

// False for an id that has no collectible, and for one that belongs to another tab.
bool GalleryMenu::isCollectibleTabActive(int id) const {
    const CollectibleProfile* collectible = CollectibleProfile::find(id);
    return collectible && static_cast<int>(collectible->getCategory()) == selectedTab_;
}

void GalleryMenu::collectibleBought(int id) {
    if (!isCollectibleTabActive(id)) return;
    // The counts cover the open tab only, so one more is added without recounting: 11/12 becomes
    // 12/12 and the button turns active at once. Other tabs are counted when createTab builds
    // their page.
    ++unlockedCount_;
    setRewardButtonAppearance(selectedTab_);
}

void GalleryMenu::collectRewardClicked() {
    // Copied for the callback, because selectedTab_ may have changed by the time the reward is
    // collected.
    const int tab = selectedTab_;
    AnalyticsController::buttonClicked("Collect collectible reward", kTabs[tab].analyticsName);
    // The popup opens for an unfinished collection too, and is given both counts; only a collected
    // reward or an empty collection stops it.
    if (isRewardCollected(tab) || totalCount_ == 0) return;

    const auto type = static_cast<CollectibleType>(tab);
    const int gems = npc_->getCollectiblesRewardAmount(NPCProfile::getCategoryKey(type));
    // Runs when the popup reports back, perhaps after the gallery has gone. The state is therefore
    // looked up again by NPC id and the gallery held weakly: the reward is recorded and reported
    // either way, and only the button needs the gallery.
    const auto onCollect = [gallery = WeakScreen(this), npcId = npc_->profileId, tab, type] {
        if (NPCState* state = NPCState::get(npcId)) state->collectiblesRewardCollected[type] = true;
        QRSPlayer::get().collectiblesRewardCollected(QRSTime::currentTimeServer(), npcId, tab);
        if (gallery) static_cast<GalleryMenu*>(gallery.get())->setRewardButtonAppearance(tab);
    };
    HudLayer::get().showPopup(
        CollectibleRewardMenu::create({RewardType::Gems, gems}, kTabs[tab].rewardTitle, kTabs[tab].rewardText,
                                      unlockedCount_, totalCount_, onCollect),
        Show::Queued, Duplicate::Allow);
}
