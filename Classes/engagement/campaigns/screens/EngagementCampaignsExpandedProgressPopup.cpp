/*
 * Fills the campaign popup from the campaigns controller, one section at a time. init loads the
 * layout first, because the setters look up its nodes by name, then writes the sections and last
 * scales the content to fit. The setters share no state and run only from init, so the numbers
 * stay as they were at opening. onEnter and animatePopupDisappear play the entrance and exit on
 * contentNode.
 */
#include "engagement/campaigns/screens/EngagementCampaignsExpandedProgressPopup.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/NodeLayout.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/EngagementCampaignsProfile.h"
#include "engagement/campaigns/screens/CampaignLevel.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

/// The rows of the actions, top to bottom.
constexpr std::array kActions{kCampaignConversationFinished, kCampaignHighestIntimacy, kCampaignDateFinished,
                              kCampaignGemsSpent, kCampaignFanGiftsMegaLevel};
/// The rows of the two other main tasks.
constexpr std::array kMainTasks{kCampaignPerfectDateFinished, kCampaignHighestIntimacyStatusReached};
constexpr float kBackdropDuration = 0.25f;

void replaceNumber(Label& label, int number) {
    replaceTextInLabel(label, "[number]", std::to_string(number));
}

}  // namespace

EngagementCampaignsExpandedProgressPopup* EngagementCampaignsExpandedProgressPopup::create() {
    return createObjectFunction<EngagementCampaignsExpandedProgressPopup>();
}

bool EngagementCampaignsExpandedProgressPopup::init() {
    // The popup's own backdrop and entrance are switched off because onEnter adds an overlay and
    // animates contentNode itself.
    if (!initPopup("EngagementCampaignsExpandedProgressPopup.plist",
                   {.backdrop = Backdrop::None, .entrance = Entrance::None, .exit = Exit::AtOnce})) {
        return false;
    }
    campaign_level::showPlayerAvatar(node("avatarHolder"), /*mirrored=*/true);
    setLevel();
    setActions();
    setGems();
    setMainTasks();
    scaleNodeToFitInsideSize(node("contentNode"), MainLayer::popupWithFooterSize());
    return true;
}

void EngagementCampaignsExpandedProgressPopup::setLevel() {
    const EngagementCampaignsController& campaigns = EngagementCampaignsController::get();
    const int points = campaigns.getCurrentExperiencePoints().value_or(0);
    const bool completed = campaigns.isCampaignCompleted();
    node("levelExperienceLabel").setVisible(!completed);
    node("campaignCompletedLabel").setVisible(completed);
    // A campaign without experience levels has nothing more to show.
    const auto level = campaigns.getLevelInfoForAmount(kCampaignExperiencePoints, points);
    if (!level) return;
    replaceNumber(node<Label>("playerLevelLabel"), level->index + 1);
    // The timer takes 0 to 100 while the level gives 0 to 1, so a share of 0.4 becomes 40.
    node<ProgressTimer>("playerLevelProgressTimer").setPercentage(level->getCompletionPercentage(points) * 100);
    if (!completed) {
        // Points are capped at the threshold: 1200 points on a level ending at 1000 read
        // "1000/1000xp".
        setLabel("levelExperienceLabel",
                 fmt::format("{}/{}xp", std::min(points, level->amountThreshold), level->amountThreshold));
    }
}

void EngagementCampaignsExpandedProgressPopup::setActions() {
    const EngagementCampaignsController& campaigns = EngagementCampaignsController::get();
    for (int row = 0; std::string_view action : kActions) {
        // The row number is part of the node's name, so the order of kActions must match the order
        // of these labels in the layout.
        auto& label = node<Label>("expAmountLabel_%d", row++);
        const std::optional<int> limit = EngagementCampaignsController::getExperienceTaskExperienceLimit(action);
        // An action without a limit never counts as collected and goes on showing its gain.
        if (limit && campaigns.getExperienceTaskExperienceCollected(action) >= *limit) {
            label.setString(LocalizedText::createAndTranslate("Collected"));
        } else {
            replaceNumber(label, EngagementCampaignsController::getExperienceTaskMaxExperienceGain(action));
        }
    }
}

void EngagementCampaignsExpandedProgressPopup::setGems() {
    const EngagementCampaignsController& campaigns = EngagementCampaignsController::get();
    const int progress = campaigns.getExperienceTaskProgressCounter(kCampaignGemsSpent);
    const int needed = EngagementCampaignsController::getExperienceTaskAmountNeeded(kCampaignGemsSpent);
    replaceNumber(node<Label>("spendDiamondsLabel"), needed);
    setLabel("gemsSpendAmountLabel", fmt::format("{}/{}", progress, needed));
    // 30 gems of 120 give a share of 0.25; when nothing is needed the bar stays empty, which
    // avoids dividing by zero.
    const float share = needed == 0 ? 0 : static_cast<float>(progress) / static_cast<float>(needed);
    campaign_level::fillBar(node("spendDiamondsProgressFill"), node("spendDiamondsProgressBg"), share);
    node("fanGiftsLockedLabel").setVisible(!FanGiftsController::get().isFeatureUnlocked());
}

void EngagementCampaignsExpandedProgressPopup::setMainTasks() {
    const EngagementCampaignsController& campaigns = EngagementCampaignsController::get();
    for (int row = 0; std::string_view task : kMainTasks) {
        // The row is counted before the check for a level, so a task without levels still uses up
        // its row and the next task keeps its own.
        const int index = row++;
        const int counter = campaigns.getTaskCounter(task);
        const auto level = campaigns.getLevelInfoForAmount(task, counter);
        if (!level) continue;
        const int threshold = level->amountThreshold;
        replaceNumber(node<Label>("additionalTaskLabel_%d", index), threshold);
        // Keeps the shown count between 0 and the threshold, so a negative counter reads as 0 and
        // a surplus reads as just complete.
        const int done = counter < 0 ? 0 : std::min(counter, threshold);
        node("additionalTaskCheckmark_%d", index).setVisible(done >= threshold);
        node("additionalTaskProgressBg_%d", index).setVisible(done < threshold);
        // A finished row shows its checkmark with the bar's background hidden, so its text and
        // fill need no update.
        if (done >= threshold) continue;
        setLabel(fmt::format("additionalTaskProgressLabel_{}", index), fmt::format("{}/{}", done, threshold));
        // The bar measures only this level's span while the label counts from zero: on a level
        // from 3 to 5, a count of 4 reads "4/5" but fills half the bar.
        campaign_level::fillBar(node("additionalTaskProgressFill_%d", index),
                                node("additionalTaskProgressBg_%d", index), level->getCompletionPercentage(done));
    }
}

void EngagementCampaignsExpandedProgressPopup::onEnter() {
    QELLayer::onEnter();
    AnimationController::animatePopupAppear(node("contentNode"));
    addOverlayWithDuration(kBackdropDuration);
    AnalyticsController::popupShown("EngagementCampaign");
}

float EngagementCampaignsExpandedProgressPopup::animatePopupDisappear() {
    // The returned value tells the caller how long the exit lasts.
    return AnimationController::animatePopupDisappear(node("contentNode"), AnimationController::kPopupDuration);
}
