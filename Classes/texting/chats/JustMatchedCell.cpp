/*
 * Shows one new match with a countdown to its deadline. init fills the layout, applies the look
 * for a discount and starts a repeating timer that rewrites the clock. The discount is read only
 * in init, so ChatMenu makes new cells when the offer changes.
 */
#include "texting/chats/JustMatchedCell.h"

#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/layout/TextColors.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSTime.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "texting/chats/ChatAvatar.h"
#include "texting/chats/OnlineColors.h"

using namespace engine;

namespace {

constexpr std::string_view kTimer = "updateTimer";
constexpr float kTimerInterval = 0.2f;

}  // namespace

JustMatchedCell* JustMatchedCell::create(int npcId, double deadline) {
    return createObjectFunction<JustMatchedCell>(npcId, deadline);
}

bool JustMatchedCell::init(int npcId, double deadline) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!npc || !QELLayer::init("JustMatchedCell.plist")) return false;
    // Whole seconds: 4600.7 becomes 4600.
    deadline_ = std::trunc(deadline);

    setContentSize(rootNode().getContentSize());
    attachLayout();
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    // ChatMenu places the cell by its left edge and the top of the row.
    setAnchorPoint(anchor::kTopLeft);
    // Must precede setFrenzyAppearance, which asks for the discount by this tag.
    setTag(npcId);

    setLabel("nameLabel", npc->name);
    node("onlineIndicator").setColor(kOnlineColor);
    showChatAvatar(node("avatarNode"), *npc, "chat_match_mask.webp");
    setFrenzyAppearance();

    schedule(kTimer, kTimerInterval, [this] { updateTimer(); });
    // Fills the clock at once, without waiting for the first tick.
    updateTimer();
    return true;
}

void JustMatchedCell::setFrenzyAppearance() {
    const auto& frenzy = FrenzyOfferController::get();
    const bool discounted = frenzy.isDiscountActiveForSpecificNPC(getTag());
    node("frenzyTag").setVisible(discounted);
    node("timerIcon").setVisible(!discounted);
    node<Label>("timerLabel").setTextColor(discounted ? DEFAULT_LIGHT_TEXT_COLOR4B : DEFAULT_DARK_TEXT_COLOR4B);
    node<Sprite>("timerBackground")
        .setTexture(discounted ? "chat_match_timer_back_frenzy.webp" : "chat_match_time_back.webp");
    if (discounted)
        setLabel("frenzyPercentageLabel", LocalizedText::createFromInteger(frenzy.getDiscountPercent(), "", "%"));
}

void JustMatchedCell::updateTimer() {
    // Truncation goes toward zero: 64.6 seconds show as 64, and -0.5 still counts as 0. From -1 on
    // the timer stops, and the cell stays until the list removes it.
    const double remaining = std::trunc(deadline_ - QRSTime::currentTimeServer());
    if (remaining < 0) return unschedule(kTimer);
    setLabel("timerLabel", LocalizedText::createClockStringFromTimestamp(remaining));
}
