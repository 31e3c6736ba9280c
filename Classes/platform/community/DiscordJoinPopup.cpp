/*
 * Fills the Discord invitation with translated texts from the social media parameters and sends
 * the player's tap to `SocialMediaController`. `init` loads the layout before it sets the labels,
 * and `onEnter` reports the popup as shown.
 */
#include "platform/community/DiscordJoinPopup.h"

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/values/ValueAccessors.h"
#include "engine/text/Label.h"
#include "platform/community/SocialMediaController.h"

using namespace engine;

DiscordJoinPopup* DiscordJoinPopup::create() {
    return createObjectFunction<DiscordJoinPopup>();
}

bool DiscordJoinPopup::init() {
    if (!initPopup("DiscordJoinPopup.plist", {.backdrop = Backdrop::FadesIn})) return false;
    setAppearance();
    return true;
}

Handler DiscordJoinPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"joinClicked", &DiscordJoinPopup::joinClicked}});
}

/// Two lines, or one larger line when the second is empty.
void DiscordJoinPopup::setAppearance() {
    const ValueMap& texts = valueMapForKey(SocialMediaController::getDiscordParameters(), "textForPopup");
    const std::string& upper = stringReferenceForKey(texts, "upperText");
    const std::string& lower = stringReferenceForKey(texts, "lowerText");
    // Only the lower text decides. With an upper text "Join us" and an empty lower one, "Join us"
    // goes into `fullLabel` and the other two labels are hidden.
    const bool twoLines = !lower.empty();
    for (std::string_view name : {"upperLabel", "lowerLabel"}) node(name).setVisible(twoLines);
    node("fullLabel").setVisible(!twoLines);
    if (twoLines) {
        setLabel("upperLabel", LocalizedText::createAndTranslate(upper));
        setLabel("lowerLabel", LocalizedText::createAndTranslate(lower));
    } else {
        setLabel("fullLabel", LocalizedText::createAndTranslate(upper));
    }
    centerNodeAndLabel(node("discordIcon"), node<Label>("joinLabel"));
}

void DiscordJoinPopup::onEnter() {
    QELLayer::onEnter();
    // Reported here and not in `init`, because a created popup may still wait in the queue. The
    // call sets the saved flag and clears the queued one.
    SocialMediaController::get().discordPopupShown();
}

void DiscordJoinPopup::joinClicked() {
    SocialMediaController::get().openDiscordHomepage();
    exitMenu();
}
