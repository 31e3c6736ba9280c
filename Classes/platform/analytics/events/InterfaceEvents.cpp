/*
 * Reports what the player sees and touches in the interface: menus, buttons, popups, settings,
 * tutorials and hints. Popup events start from two helpers, one for a popup being shown and one
 * for its answer, so that both name the popup under the same key. The methods then add whatever
 * context they were given and send the event. Many parameters are string views side by side, so
 * arguments in the wrong order still compile.
 */
#include "Base/hud/MenuOpenCause.h"
#include "Base/server/QRSManager.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"

namespace {

using Text = std::string_view;

// Other causes give an empty view, and menuOpened then passes that through
// addNonEmptyStringToDict. A new cause is therefore reported without a name until it gets a case
// here. The views point at string literals, which live as long as the program, so they can be
// returned freely.
Text nameOf(MenuOpenCause cause) {
    switch (cause) {
        case MenuOpenCause::InGameNotification: return "In Game";
        case MenuOpenCause::PushNotification: return "Push";
        case MenuOpenCause::DeepLink: return "Link";
        default: return {};
    }
}

// Returns the event unsent, with only the popup's name filled in.
AnalyticsEvent shownPopup(Text name) {
    return AnalyticsEvent("PopUpShown").add("Name", name);
}

// The name has to match the one given to shownPopup, or the answer can't be paired with its popup.
AnalyticsEvent answeredPopup(Text name, Text answer) {
    return AnalyticsEvent("PopUpAnswered").add("Name", name).add("Answer", answer);
}

// Writes plain text such as "[12, 34]". The parts are neither quoted nor escaped, so a name that
// contains a comma makes the pair ambiguous.
std::string pairOf(const std::string& first, const std::string& second) {
    return "[" + first + ", " + second + "]";
}

}  // namespace

// The category comes before the placement here and in buttonClicked, but after it in popupShown
// and popupAnswered.
void AnalyticsController::menuOpened(Text name, Text category, Text placement, MenuOpenCause cause,
                                     const NPCProfile* npc) {
    AnalyticsEvent("MenuOpened")
        .add("Name", name)
        .addNonEmptyStringToDict("Category", category)
        .addNonEmptyStringToDict("Placement", placement)
        .addNonEmptyStringToDict("Type", nameOf(cause))
        .addNPCParameters(npc)
        .send();
}

void AnalyticsController::buttonClicked(Text name, Text category, Text placement, const NPCProfile* npc,
                                        int conversationNumber, Text text) {
    AnalyticsEvent("ButtonClicked")
        .add("Name", name)
        .addNonEmptyStringToDict("Category", category)
        .addNonEmptyStringToDict("Placement", placement)
        .addValidIntToDict("ConversationNumber", conversationNumber)
        .addNPCParameters(npc)
        .addNonEmptyStringToDict("Text", text)
        .send();
}

// CurrencyPrice and Price are separate keys, and both doubles go through addValidDoubleToDict, so
// a popup without a price needn't send one. The doubles and ints convert into each other silently,
// which makes the argument order matter here as well.
void AnalyticsController::popupShown(Text name, Text placement, Text category, double currencyPrice, Text offerName,
                                     double price, int number, const NPCProfile* npc, int conversationNumber,
                                     Text type) {
    shownPopup(name)
        .addNonEmptyStringToDict("Placement", placement)
        .addNonEmptyStringToDict("Category", category)
        .addNonEmptyStringToDict("OfferName", offerName)
        .addNonEmptyStringToDict("Type", type)
        .addValidDoubleToDict("CurrencyPrice", currencyPrice)
        .addValidDoubleToDict("Price", price)
        .addValidIntToDict("Number", number)
        .addValidIntToDict("ConversationNumber", conversationNumber)
        .addNPCWithoutGender(npc)
        .send();
}

void AnalyticsController::datingShowPopupShown(Text name, Text type) {
    shownPopup(name).addNonEmptyStringToDict("Type", type).send();
}

// The popup's name is fixed, so only the id tells one creative from another.
void AnalyticsController::marketingCreativePopupShown(int id, int amount) {
    shownPopup("PlayableAd").add("Id", id).add("Amount", amount).send();
}

// The pair is always written with the current NPC first and the counterpart second: profiles 12
// and 34 give an npc_id of "[12, 34]".
void AnalyticsController::switchCounterpartShown(Text text, const NPCProfile* npc, const NPCProfile* counterpart,
                                                 Text placement) {
    AnalyticsEvent event = shownPopup("SwitchCounterpart");
    // Both profiles are needed for a pair. If either is null, all NPC details are dropped, but the
    // popup itself is still reported.
    if (npc && counterpart) {
        event.add("npc_id", pairOf(std::to_string(npc->profileId), std::to_string(counterpart->profileId)))
            .add("Npc", pairOf(npc->name, counterpart->name))
            .addMainNPCId(npc);
    }
    event.addNonEmptyStringToDict("Text", text).add("Placement", placement).send();
}

// The popup is reported as "DateGift", so look for that name in the data. Profile and conversation
// progress are looked up separately from the same id.
void AnalyticsController::loveLetterShown(int npcId, int points, int amount) {
    shownPopup("DateGift")
        .addNPCWithoutGender(AnalyticsEvent::findNPC(npcId))
        .addConversationParameters(NPCState::get(npcId))
        .add("Points", points)
        .add("Amount", amount)
        .send();
}

void AnalyticsController::existingAccountPopupShown() {
    shownPopup("ExistingAccount").addSocialIdParameter().send();
}

void AnalyticsController::experiencesPopupShown(Text name, Text npcName) {
    shownPopup(name).add("NPC", npcName).send();
}

// Carries the same context keys as popupShown apart from the offer, the prices, the number and the
// type. The answer is always added, while the text is optional.
void AnalyticsController::popupAnswered(Text name, Text text, Text answer, Text placement, Text category,
                                        const NPCProfile* npc, int conversationNumber) {
    answeredPopup(name, answer)
        .addNonEmptyStringToDict("Text", text)
        .addNonEmptyStringToDict("Placement", placement)
        .addNonEmptyStringToDict("Category", category)
        .addValidIntToDict("ConversationNumber", conversationNumber)
        .addNPCWithoutGender(npc)
        .send();
}

void AnalyticsController::datingShowPopupAnswered(Text name, Text answer, Text type) {
    answeredPopup(name, answer).addNonEmptyStringToDict("Type", type).send();
}

void AnalyticsController::settingChanged(Text name, Text answer) {
    AnalyticsEvent("SettingChanged").add("Name", name).add("Answer", answer).send();
}

void AnalyticsController::tutorialStarted(Text name) {
    AnalyticsEvent("TutorialStarted").add("Name", name).send();
}

void AnalyticsController::tutorialCompleted(Text name, int number) {
    AnalyticsEvent("TutorialCompleted").add("Name", name).add("Number", number).send();
}

void AnalyticsController::onboardingHintShown(Text type, Text placement, const NPCProfile* npc) {
    AnalyticsEvent("HintShown").add("Type", type).add("Placement", placement).addNPCIdAndName(npc).send();
}

// While there is no QRSManager the failure is dropped, not queued for later, and the caller isn't
// told.
void AnalyticsController::sendLoadingFailed(int time, int number) {
    if (QRSManager::exists()) AnalyticsEvent("LoadingFailed").add("Time", time).add("Number", number).send();
}
