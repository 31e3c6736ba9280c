/*
 * Shows the Instagram prompt with translated texts from the parameters, opens the page on
 * "follow", and reports the showing and the answer to analytics. `init` must run first, since it
 * builds the text that `reportAnswer` sends later.
 */
#include "platform/community/InstagramFollowUsPopup.h"

#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/community/SocialMediaController.h"

using namespace engine;

namespace {

constexpr std::string_view kPopupName = "Instagram";

const ValueMap& popupTexts() {
    return valueMapForKey(SocialMediaController::getSocialMediaDict(SocialMediaNetwork::Instagram), "textForPopup");
}

}  // namespace

InstagramFollowUsPopup* InstagramFollowUsPopup::create() {
    return createObjectFunction<InstagramFollowUsPopup>();
}

bool InstagramFollowUsPopup::init() {
    if (!initPopup("InstagramFollowUsPopup.plist", {.backdrop = Backdrop::FadesIn})) return false;
    setAppearance();
    const ValueMap& texts = popupTexts();
    // Joined with a space from the raw parameters, so the text does not change with the player's
    // language: "Follow us" and "for news" give "Follow us for news".
    popupText_ = stringForKey(texts, "upperText") + " " + stringForKey(texts, "lowerText");
    // Reported on creation, and only when the layout has loaded.
    AnalyticsController::popupShown(kPopupName);
    return true;
}

Handler InstagramFollowUsPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"followClicked", &InstagramFollowUsPopup::followClicked},
                         {"laterClicked", &InstagramFollowUsPopup::laterClicked}});
}

void InstagramFollowUsPopup::setAppearance() {
    const ValueMap& texts = popupTexts();
    setLabel("upperLabel", LocalizedText::createAndTranslate(stringReferenceForKey(texts, "upperText")));
    setLabel("lowerLabel", LocalizedText::createAndTranslate(stringReferenceForKey(texts, "lowerText")));
}

void InstagramFollowUsPopup::followClicked() {
    // This also stores the liked flag, which ends the prompts.
    SocialMediaController::get().openHomepage(SocialMediaNetwork::Instagram);
    reportAnswer("FOLLOW US");
    exitMenu();
}

// Leaves the liked flag unset, so a later chapter threshold can bring the prompt back.
void InstagramFollowUsPopup::laterClicked() {
    reportAnswer("MAYBE LATER");
    exitMenu();
}

void InstagramFollowUsPopup::reportAnswer(std::string_view answer) const {
    AnalyticsController::popupAnswered(kPopupName, popupText_, answer, {}, "Social Media");
}
