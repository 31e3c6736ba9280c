/*
 * Asks for confirmation, reports the answer and hands a reset to the controller that fits the kind
 * of character. init() reads the texts that the analytics events carry, so it has to succeed
 * before onEnter() reports the popup. Cancelling, by button or by a touch outside, changes nothing
 * but closes the popup.
 */
#include "npcs/profile/ResetNPCPopup.h"

#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "engine/text/Label.h"
#include "matching/deck/MatchController.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr std::string_view kAnalyticsName = "Reset NPC Popup";

}  // namespace

ResetNPCPopup* ResetNPCPopup::create(const NPCProfile& npc) {
    return createObjectFunction<ResetNPCPopup>(npc);
}

bool ResetNPCPopup::init(const NPCProfile& npc) {
    if (!initPopup("ResetNPCPopup.plist")) return false;
    // Taken from the layout, so that the reports carry the words the player sees.
    title_ = node<Label>("titleLabel").getString();
    description_ = node<Label>("descriptionLabel").getString();
    npc_ = &npc;
    return true;
}

Handler ResetNPCPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"resetButtonClicked", &ResetNPCPopup::resetClicked},
                         {"cancelButtonClicked", &ResetNPCPopup::cancelClicked}});
}

void ResetNPCPopup::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::popupShown(kAnalyticsName, description_);
}

void ResetNPCPopup::onTouchEnded(const Touch& touch) {
    // Touches inside the popup but beside its buttons do nothing.
    if (!isTouchWithinNode(touch, rootNode())) cancelClicked();
}

void ResetNPCPopup::logAnswer(std::string_view answer) const {
    // This popup's answer has always been reported as the placement.
    AnalyticsController::popupAnswered(kAnalyticsName, title_, description_, answer);
}

void ResetNPCPopup::resetClicked() {
    // Set before the reset, because the closing that follows asks animatePopupDisappear(), which
    // must then return 0.
    animateDisappear_ = false;
    logAnswer("RESET");
    // Either way the matching tab opens, which closes this popup.
    if (const auto* character = dynamic_cast<const AICharactersProfile*>(npc_)) {
        AICharactersController::get().resetCharacterProgress(*character);
    } else {
        MatchController::get().resetNPC(*npc_);
    }
}

void ResetNPCPopup::cancelClicked() {
    logAnswer("CANCEL");
    exitMenu();
}
