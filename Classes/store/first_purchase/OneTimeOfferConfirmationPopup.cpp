/*
 * Shows the question with its translated texts and leads to one of two callbacks. The button runs
 * onTakeOffer_, while every close through exitMenu runs onDecline_, so code that closes this popup
 * by exitMenu refuses the offer on the player's behalf.
 */
#include "store/first_purchase/OneTimeOfferConfirmationPopup.h"

#include "Base/localization/LocalizedText.h"
#include "store/first_purchase/FirstPurchaseOfferProfile.h"

OneTimeOfferConfirmationPopup* OneTimeOfferConfirmationPopup::create(const FirstPurchaseOfferProfile& profile,
                                                                     Callback onTakeOffer, Callback onDecline) {
    return engine::createObjectFunction<OneTimeOfferConfirmationPopup>(profile, std::move(onTakeOffer),
                                                                       std::move(onDecline));
}

bool OneTimeOfferConfirmationPopup::init(const FirstPurchaseOfferProfile& profile, Callback onTakeOffer,
                                         Callback onDecline) {
    if (!initPopup("OneTimeOfferConfirmationPopup.plist", {.exit = Exit::AtOnce})) return false;
    backKeyAction = BackKeyAction::Ignore;
    // Stored before the popup can be closed, as both ways out read these members.
    onTakeOffer_ = std::move(onTakeOffer);
    onDecline_ = std::move(onDecline);

    // The profile holds English texts, which are translated here, when the popup is built.
    constexpr auto translated = LocalizedText::createAndTranslate;
    setLabel("confirmationHeaderLabel", translated(profile.oneTimeConfirmationHeaderText));
    setLabel("confirmationTitleLabel", translated(profile.oneTimeConfirmationTitleText));
    setLabel("confirmationSubtitleLabel", translated(profile.oneTimeConfirmationSubtitleText));
    setLabel("takeOfferButtonLabel", translated(profile.oneTimeConfirmationButtonText));
    return true;
}

// Only taking the offer has a selector of its own; refusing needs none, because it is the same as
// closing.
Handler OneTimeOfferConfirmationPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"takeOfferButtonClicked", &OneTimeOfferConfirmationPopup::takeOfferButtonClicked}});
}
