/*
 * Fills the bubble with the character's words and the offer, and keeps its bottom shadow as tall
 * as the answer area needs. `init` loads the layout, then `setAppearance` measures the shadow
 * before the observer can resize it.
 */
#include "ai_characters/chat/AITextingInteractionsBubble.h"

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/offer/AIInteractionsOfferPopup.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "engine/text/Label.h"

using namespace engine;

AITextingInteractionsBubble* AITextingInteractionsBubble::create(const AICharactersProfile& profile,
                                                                 Callback onPurchased) {
    return createObjectFunction<AITextingInteractionsBubble>(profile, std::move(onPurchased));
}

bool AITextingInteractionsBubble::init(const AICharactersProfile& profile, Callback onPurchased) {
    if (!initBubble("AITextingInteractionsBubble.plist")) return false;
    setAppearance(profile, std::move(onPurchased));
    addObserver(kNotificationAITextingMenuInputModeSet, &AITextingInteractionsBubble::setBackgroundShadowHeight);
    return true;
}

void AITextingInteractionsBubble::setAppearance(const AICharactersProfile& profile, Callback onPurchased) {
    auto& description = node<Label>("bubbleDescription");
    // The layout's text is taken as it stands; only the character's short name is put into it.
    LocalizedText text = LocalizedText::createWithoutTranslating(description.getString());
    profile.replaceShortName(text);
    description.setString(text);
    description.setVisible(true);

    Node& holder = node("offerNode");
    if (AIInteractionsOfferPopup* offer = AIInteractionsOfferPopup::create(std::move(onPurchased))) {
        const Size room = holder.getContentSize();
        const Size size = offer->getContentSize();
        // Centred across the holder and flush with its top: a 500 by 300 offer in a 600 by 400
        // holder goes to (50, 100).
        offer->setPosition({(room.width - size.width) / 2, room.height - size.height});
        holder.addChild(offer);
    }
    bottomShadowHeight_ = node("bottomShadow").getContentSize().height;
}

void AITextingInteractionsBubble::setBackgroundShadowHeight(float extra) {
    // Adds to the height measured at the start, not the current one, so repeated calls do not pile
    // up: from 40, extras of 100 and then 60 give 140 and then 100.
    setContentHeight(node("bottomShadow"), bottomShadowHeight_ + extra);
}
