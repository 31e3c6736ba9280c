/*
 * Lists the event's challenges as cards, pays out their rewards and, in the footer, the gift for
 * finishing them all. The enabled custom-date achievements are gathered by id first, then a card
 * is built for each and the finished ones are counted. Collecting a reward flips the card, which
 * is redrawn from the achievement's new state, and a challenge that is now finished raises the
 * count and refreshes the footer. The footer depends on two things: whether the completed count
 * equals the number of challenges, and the challengeRewardCollected flag in CustomDatesState.
 */
#include "custom_dates/ui/CustomDateChallengesMenu.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/server/QRSTime.h"
#include "Base/touch/Haptics.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/control/QRSCustomDates.h"
#include "custom_dates/model/CustomDatesState.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementController.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "shell/state/PlayerState.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"
#include "store/rewards/RewardData.h"

using namespace engine;

namespace {

constexpr float kCellSpacing = 30;
constexpr std::string_view kDefaultIcon = "date_challenge_icon.webp";
constexpr std::string_view kCompleteSuffix = "_complete.webp";
constexpr float kTagPop = 0.1f;
constexpr int kGiftZOrder = 90;

// Returns a pointer that PlayerState still owns, or null for an unknown id. Callers look the id up
// afresh instead of keeping the pointer.
Achievement* findAchievement(int id) {
    const auto& achievements = PlayerState::get().achievements;
    const auto found = achievements.find(id);
    return found == achievements.end() ? nullptr : found->second.get();
}

std::string iconOf(const AchievementProfile& profile, bool finished) {
    std::string icon = profile.iconName.empty() ? std::string(kDefaultIcon) : profile.iconName;
    // The 5 is the length of ".webp". A finished "date_challenge_icon.webp" becomes
    // "date_challenge_icon_complete.webp"; a name without that ending stays as it is.
    if (const size_t at = icon.rfind(".webp"); finished && at != std::string::npos)
        icon.replace(at, 5, kCompleteSuffix);
    return icon;
}

}  // namespace

CustomDateChallengesMenu* CustomDateChallengesMenu::create() {
    return createObjectFunction<CustomDateChallengesMenu>();
}

bool CustomDateChallengesMenu::init() {
    if (!initScreen("CustomDateChallengesMenu.plist", {.size = MainLayer::popupWithoutFooterSize()})) return false;
    loadAndSortChallenges();
    setAppearance();
    addObserver(kNotificationCustomDateFeatureEnded, [this] { exitMenu(); });
    return true;
}

Handler CustomDateChallengesMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"collectGift", &CustomDateChallengesMenu::collectGift},
                         {"collectClicked", &CustomDateChallengesMenu::collectClicked}});
}

void CustomDateChallengesMenu::loadAndSortChallenges() {
    // The map keeps the ids in ascending order.
    for (const auto& [id, achievement] : PlayerState::get().achievements) {
        const AchievementProfile* profile = achievement->getProfile();
        // Only enabled custom-date achievements with a profile get through, which is why
        // setCellAppearance can use the profile without checking it.
        if (!profile || !profile->enabled || profile->achievementType != AchievementType::CustomDate) continue;
        challengeIds_.push_back(id);
        ++challengeCount_;
    }
}

void CustomDateChallengesMenu::setAppearance() {
    Node& list = node("achievementsNode");
    const float spacing = scaled(kCellSpacing);
    // Cards are stacked upwards from the bottom. With a scaled spacing of 30 and cards 200 high,
    // the first sits at y 30 and the second at 260, and nextY ends at 490.
    float nextY = spacing;
    // From the highest id up, so that the lowest ends on top.
    for (auto id = challengeIds_.rbegin(); id != challengeIds_.rend(); ++id) {
        const Achievement* achievement = findAchievement(*id);
        if (!achievement) continue;
        const bool finished = achievement->isFinished();
        if (finished) ++completedCount_;
        QELLayer* cell = createChallengeCell();
        if (!cell) continue;
        list.addChild(cell);
        setCellAppearance(*cell, *achievement, finished);
        // Centred, on the bottom edge of the space left.
        cell->setPosition((list.getContentSize().width - cell->getContentSize().width) / 2, nextY);
        // The tag lets animateCellFlipping find the card by its achievement id.
        cell->setTag(*id);
        cells_.push_back(cell);
        nextY += spacing + cell->getContentSize().height;
    }
    // nextY already includes the gap above the top card, so it is the full height of the content.
    setContentHeight(list, nextY);
    ScrollList::install(node("scrollableHolder"), list);
    setFooterAppearance();
}

QELLayer* CustomDateChallengesMenu::createChallengeCell() const {
    auto* cell = makeAutoreleased<QELLayer>();
    if (!cell->init("CustomDateChallengeCell.plist")) return nullptr;
    cell->acceptTouches = false;
    // The layer takes the size of its "cell" node, because setAppearance centres and stacks the
    // cards by their content size.
    cell->setContentSize(cell->node("cell").getContentSize());
    cell->attachLayout();
    return cell;
}

// Runs when a card is built and again after it flips, so it sets both sides of every switch: what
// one state shows, the other must hide.
void CustomDateChallengesMenu::setCellAppearance(QELLayer& cell, const Achievement& achievement, bool finished) const {
    const AchievementProfile& profile = *achievement.getProfile();
    cell.node("activeNode").setVisible(!finished);
    cell.node("completedNode").setVisible(finished);
    // Ready means that the goal is reached but the reward not yet collected. Such a card shows its
    // collect button in place of the progress bar.
    const bool ready = !finished && achievement.currentCount >= achievement.getNeeded();
    cell.node<Sprite>("background")
        .setTexture(finished && !ready ? "date_challenge_cell_completed.webp" : "date_challenge_cell.webp");
    cell.node<Sprite>("icon").setTexture(iconOf(profile, finished));

    Label& description = cell.node<Label>("descriptionLabel");
    if (finished) {
        description.setString(LocalizedText::createWithoutTranslating(profile.description));
        description.setTextColor(colors::kWhite);
    } else {
        // Keeps the index within the list: with three levels, a currentLevel of 3 still reads the
        // last one, at index 2.
        const int level = std::clamp(achievement.currentLevel, 0, static_cast<int>(profile.levels.size()) - 1);
        description.setString(LocalizedText::createWithoutTranslating(profile.levels[level].description));
    }

    auto& collect = cell.node<MenuItem>("collectButton");
    // collectClicked disables the button, so a redrawn card has to enable it again for a further
    // level.
    collect.setEnabled(true);
    collect.setTag(profile.profileId);
    collect.setVisible(ready);
    // This method is const but collecting changes the menu, hence the cast. The button's tag, set
    // above, tells collectClicked which achievement is meant.
    collect.setCallback(
        [this](MenuItem* button) { const_cast<CustomDateChallengesMenu*>(this)->collectClicked(*button); });
    cell.setLabel("rewardLabel", std::to_string(achievement.getRewardData().amount));
    cell.node("rewardLabel").setVisible(true);
    if (!finished) setProgressNode(cell, achievement, ready);
}

void CustomDateChallengesMenu::setProgressNode(QELLayer& cell, const Achievement& achievement, bool ready) const {
    cell.node("loadingBack").setVisible(!ready);
    if (ready) return;
    const int needed = achievement.getNeeded();
    cell.setLabel("progressLabel",
                  std::to_string(std::min(achievement.currentCount, needed)) + "/" + std::to_string(needed));
    cell.node<ProgressTimer>("loadingProgress").setPercentage(achievement.getPercentage());
}

void CustomDateChallengesMenu::setFooterAppearance() {
    const bool collected = CustomDatesState::get().challengeRewardCollected;
    // With 3 of 5 challenges done the counter reads "3/5". At 5 of 5 the collect menu takes its
    // place, until the gift has been collected and the completed tag shows instead.
    const bool allDone = completedCount_ == challengeCount_;
    node("counterNode").setVisible(!collected);
    node("completedTag").setVisible(collected);
    node("counterBg").setVisible(!allDone);
    node("collectMenu").setVisible(!collected && allDone);
    node("animatedGiftNode").setVisible(true);
    if (!allDone) setLabel("counterLabel", std::to_string(completedCount_) + "/" + std::to_string(challengeCount_));
}

void CustomDateChallengesMenu::collectClicked(MenuItem& button) {
    const int id = button.getTag();
    // Disabled before anything else, so that a second tap can't collect the same reward again.
    button.setEnabled(false);
    Achievement* achievement = findAchievement(id);
    if (!achievement || achievement->isFinished() || achievement->currentCount < achievement->getNeeded()) return;
    if (AchievementController::get().collectReward(achievement)) setTouchEnabled(false);
    animateCellFlipping(id);
    // Asked again after collecting, as a challenge with levels still to go isn't finished yet. The
    // test above turned finished ones away, so each is counted once.
    if (achievement->isFinished()) {
        ++completedCount_;
        setFooterAppearance();
        postNotification(kNotificationCustomDateChallengeCompleted);
    }
    triggerHapticFeedbackForEvent("onCollectButtonPressed");
}

void CustomDateChallengesMenu::animateCellFlipping(int achievementId) {
    const auto cell =
        std::ranges::find_if(cells_, [&](const QELLayer* each) { return each->getTag() == achievementId; });
    // An id without a card is ignored.
    if (cell == cells_.end()) return;
    QELLayer& flipped = **cell;
    AnimationController::animateCellFlipping(*this, flipped, [this, &flipped, achievementId] {
        // The achievement is looked up when the callback runs, so the card shows its state after
        // the collection.
        if (const Achievement* achievement = findAchievement(achievementId)) {
            setCellAppearance(flipped, *achievement, achievement->isFinished());
        }
    });
}

void CustomDateChallengesMenu::collectGift() {
    node("animatedGiftNode").setVisible(false);
    // The gems are booked as pending before the gift is made, since the gift is built from that
    // pending reward.
    const PendingReward reward =
        PendingRewardController::get().addPendingGems(CustomDateController::get().getChallengesReward());
    AnimatedGift* gift = AnimatedGift::create(reward, /*withGiftBox=*/true, AnimatedGift::BoxColor::CustomDate,
                                              AnimatedGift::BoxAnimationBehavior::ReturnToSource);
    if (gift) {
        gift->setGiftNodeInitialValues(node("giftNodeHolder"));
        gift->closeCallback = [this] { giftCollected(); };
        HudLayer::get().showCollectPopup(gift, Show::AtOnce);
        gift->setGlobalZOrder(kGiftZOrder);
        gift->runEnterAnimation();
    }
    // Set even if no gift could be created, because the gems are already booked by then.
    // giftCollected relies on this flag when it refreshes the footer.
    CustomDatesState::get().challengeRewardCollected = true;
    QRSCustomDates::get().challengeRewardCollected(QRSTime::currentTimeServer());
}

void CustomDateChallengesMenu::giftCollected() {
    Node& tag = node("completedTag");
    // The laid-out scale is read before it is set to 0. The tag then grows to 1.1 times that scale
    // and settles back, 0.1 seconds each way.
    const float scale = tag.getScale();
    tag.setScale(0);
    tag.runAction(sequence(scaleTo(kTagPop, scale * 1.1f), scaleTo(kTagPop, scale)));
    // Reads the collected flag, shows the tag and brings back the gift node that collectGift hid.
    setFooterAppearance();
}
