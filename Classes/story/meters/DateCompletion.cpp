/*
 * Settles what it costs to make a missed date perfect and how the player can pay: with a gift,
 * gems or videos. The constructor reads the terms once, so each object is a snapshot that
 * `showPrice` and `offerVideos` work from, and a new one is built whenever the terms may have
 * changed. The video terms live in the conversation instead, so they outlast the snapshot.
 */
#include "story/meters/DateCompletion.h"

#include <algorithm>

#include "Base/layout/QELLayer.h"
#include "Base/localization/LocalizedText.h"
#include "engine/scene/MenuItemImage.h"
#include "platform/ads/AdController.h"
#include "platform/marketing/AdPlacements.h"
#include "shell/state/PlayerState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/rewards/RewardType.h"
#include "story/conversation/ConversationState.h"
#include "story/meters/DateMeterController.h"

using namespace engine;

namespace {

// What one video is worth against the full price, rounded down: a price of 45 takes 4 videos.
constexpr int kGemsPerVideo = 10;

}  // namespace

// Members are initialised in the order the struct declares them, and `discounted` reads `free`
// while `price` reads `fullPrice`, so the declarations must keep that order. A gift rules out the
// discount.
DateCompletion::DateCompletion(const DateStage& missed, int npcId)
    : free(PlayerState::get().isGiftByTypeAvailable(RewardType::DateGift)),
      discounted(!free && FrenzyOfferController::shouldShowDiscountedUI(npcId)),
      fullPrice(missed.perfectDatePriceGems),
      price(FrenzyOfferController::getDiscountedPrice(fullPrice, npcId)) {}

// With a gift, the price labels and the buy button keep what they last had, since `costNode` is
// hidden.
void DateCompletion::showPrice(QELLayer& screen, std::string_view buyButton) const {
    screen.node("costNode").setVisible(!free);
    screen.node("freeLabel").setVisible(free);
    screen.node("freeGiftBackground").setVisible(free);
    screen.node("frenzyDiscountTag").setVisible(discounted);
    if (free) return;
    screen.setLabel("price", LocalizedText::createFromInteger(price));
    screen.setLabel("frenzyDiscountTagPrice", LocalizedText::createFromInteger(fullPrice));
    FrenzyOfferController::setBuyButton(screen.node<MenuItemImage>(buyButton), "btn_small_primary_frenzy",
                                        "btn_small_primary", discounted);
}

bool DateCompletion::offerVideos(ConversationState& conversation) const {
    if (free || !AdController::get().isRewardedVideoAvailableDatePoints()) return false;
    // The exchange returns the old flag, so the sum is done once per conversation and later offers
    // keep its terms although the points have risen. With a full price of 45, 20 points and a last
    // limit of 100, that is 4 videos for 80 / 4 = 20 points each. A price below 10 would give 0
    // videos, so the count is raised to 1, which also keeps the division from being by zero. The
    // frenzy discount plays no part.
    if (!std::exchange(conversation.endDateAdParametersSet, true)) {
        conversation.maxVideosCount = std::max(fullPrice / kGemsPerVideo, 1);
        conversation.datePointsForVideo =
            DateMeterController::get().getDiffForLovePoint(conversation.datePoints) / conversation.maxVideosCount;
    }
    return true;
}

void DateCompletion::watchVideo(ConversationState& conversation) {
    // Asked again here, because availability can change between the offer and the tap.
    if (!AdController::get().isRewardedVideoAvailableDatePoints()) return;
    ++conversation.videosWatchedCount;
    AdController::storeDatePointsForVideo(conversation.getDatePointsForVideo(), conversation.conversationId);
    AdController::get().showRewardedVideo(RewardVideoPlacement::EndDateMenu);
}
