// The chat of an NPC who is away: the player can invite them back for gems or, when their story has run out, ask to be
// told when it goes on.

#include "Base/localization/LocalizationController.h"
#include "engine/actions/Actions.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/notifications/NotificationController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "store/rewards/RewardType.h"
#include "story/dating/RegularDatingController.h"
#include "story/scene/choices/ChoiceMenu.h"
#include "texting/bubbles/TextingOfflineBubble.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// Fills the thread and the panel for an NPC who is away. Both cases append the offline bubble and
// reset the panel before showing their own nodes, because the reset hides the premium line and
// lowers the panel. An offline NPC gets the invite button for gems; otherwise the footer offers a
// notification or confirms that one was requested. A tap on the offer switches to the confirmed
// footer without a new reset.
constexpr float kLineFadeIn = 0.3f;

/// The layout's texts are translated already.
void fillInNames(Label& label, const NPCProfile& npc) {
    LocalizedText text = LocalizedText::createWithoutTranslating(label.getString());
    npc.replaceShortAndFullName(text);
    label.setString(text);
}

void reveal(Node& line) {
    line.setVisible(true);
    line.setOpacity(0);
    line.runAction(fadeIn(kLineFadeIn));
}

// NPC 12 in conversation 3 with the language code "en" gives "StoryLimit12_3_en". A change of
// language therefore leads to a different topic.
std::string notifyMeTopic(const NPCState& npc) {
    return "StoryLimit" + std::to_string(npc.getNPCId()) + "_" + std::to_string(npc.getConversationId()) + "_" +
           LocalizationController::get().getAppliedLanguageCode();
}

}  // namespace

void TextingMenu::updateOfflineOrNotifyStatus(const NPCProfile& npc, bool offline) {
    updateOfflineBubble(npc.shortName);
    if (offline) {
        updateOfflineFooter(npc);
        updateOfflineChoice();
        return;
    }

    prepareForNotify();
    // An earlier request counts only while notifications are enabled; with them off, the player
    // sees the button again.
    const bool requested =
        UIGameState::get().isScheduledNotifyMe(npc.profileId) && NotificationController::areNotificationsEnabled();
    requested ? updateNotifiedFooter(npc) : updateNotifyMeFooter(npc);
}

void TextingMenu::updateOfflineBubble(std::string_view shortName) {
    if (auto* bubble = TextingOfflineBubble::create(shortName)) showBubble(*bubble, Arrival::AtOnce);
}

void TextingMenu::updateOfflineFooter(const NPCProfile& npc) {
    node("offlineMessageNode").setVisible(true);
    node("freeInviteBackground").setVisible(PlayerState::get().isGiftByTypeAvailable(RewardType::InviteOnline));
    for (const auto* name : {"offlineMessage_1", "offlineMessage_2"}) fillInNames(node<Label>(name), npc);
}

void TextingMenu::updateOfflineChoice() {
    // Disables the menu and hides the premium nodes, so it has to come before the steps that show
    // and enable them.
    resetChoiceNodes(/*hideFree=*/false);
    reveal(node("choicePremiumLine"));
    choiceMenu_->buildBuyOnlineButton();
    setRightHeaderState(HeaderRightState::ShowGems);

    auto& button = choiceMenu_->node<MenuItem>("short_premium_0");
    button.setEnabled(true);
    button.unselected();
    choiceMenu_->node("short_frenzyDiscountTag_0").setVisible(false);
    // Taps are accepted only once the panel has arrived.
    animateChoiceNode(/*raised=*/true, [this] { choiceMenu_->setMenuEnabled(true); });
}

void TextingMenu::prepareForNotify() {
    resetChoiceNodes(/*hideFree=*/true);
    node("freeInviteBackground").setVisible(false);
    reveal(node("choicePremiumLine"));
}

void TextingMenu::updateNotifyMeFooter(const NPCProfile& npc) {
    node("notifyMeMessageNode").setVisible(true);
    node("btnNotifyMe").setVisible(true);
    fillInNames(node<Label>("notifyMeMessage_1"), npc);
    animateChoiceNode(/*raised=*/true);
}

void TextingMenu::updateNotifiedFooter(const NPCProfile& npc) {
    // These two may still be showing, since notifyMeClicked comes here straight from the footer
    // that offers the button.
    node("notifyMeMessageNode").setVisible(false);
    node("btnNotifyMe").setVisible(false);
    node("notifiedMessageNode").setVisible(true);
    fillInNames(node<Label>("notifiedMessage_2"), npc);
    animateChoiceNode(/*raised=*/false);
}

void TextingMenu::notifyMeClicked() {
    const NPCState* npc = RegularDatingController::get().getActiveNPCState();
    if (!npc) return;
    AnalyticsController::buttonClicked("NotifyMe", /*category=*/{}, /*placement=*/{}, npc->npcProfile);
    // With notifications off, a tap only brings up the system's choice. Nothing is recorded and
    // the footer stays, so the player has to tap again after allowing them.
    if (!NotificationController::areNotificationsEnabled())
        return NotificationController::showSystemNotificationChoice();

    updateNotifiedFooter(*npc->npcProfile);
    UIGameState::get().addToScheduledNotifyMe(npc->getNPCId());
    NotificationController::subscribeToTopic(notifyMeTopic(*npc));
}
