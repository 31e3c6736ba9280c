/*
 * Runs the rating prompt in two steps. The check after a chapter only marks a prompt as pending; a
 * later check shows it and clears the mark, so the popup need not open at the moment the chapter
 * is counted. Each change of the mark or of the answer is made in the session state and sent to
 * the server as well, and the two have to stay paired. The popup texts come from the parameters,
 * with the constants here as fallbacks.
 */
#include "settings/rating/AppRatingController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSSession.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/Sprite.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "settings/contact/SupportAddress.h"
#include "settings/popups/IconGenericPopup.h"
#include "settings/popups/LargeGenericPopup.h"
#include "shell/state/SessionState.h"

using namespace engine;

namespace {

constexpr const char* kRateTitle = "Enjoying Lumiq?";
constexpr const char* kRateText = "Let us know what you think, your opinion is important to us!";
constexpr const char* kThanksTitle = "Thanks for your feedback!";
constexpr const char* kThanksText =
    "We are sorry that you are not enjoying Lumiq. Send us an email to [supportEmail] to tell us how to improve!";
constexpr const char* kRateArt = "rate_art_01.webp";

const ValueMap& parameters() {
    return Parameters::get().getParameters();
}

/// A text of the parameters' map, or the fallback, translated.
LocalizedText textOf(const ValueMap& texts, std::string_view key, const std::string& fallback) {
    // An empty text counts as missing, so the popup does not open with a blank title or body.
    const std::string& text = stringReferenceForKey(texts, key);
    return LocalizedText::createAndTranslate(text.empty() ? fallback : text);
}

}  // namespace

// The count must equal a listed number: with 3 and 10 listed, 3 raises the prompt and 4 does not,
// so a check skipped at 3 is not made up for at 4. An empty list never prompts. Whether the app is
// already rated is tested when the prompt is due to be shown, not here.
void AppRatingController::checkIfAppRatingPopupShouldBeDisplayed() {
    const double now = QRSTime::currentTimeServer();
    SessionState& session = SessionState::get();
    // A prompt that is already pending is not reported to the server a second time.
    if (session.appRatingPopupShouldBeDisplayed) return;
    const int chapters = ActiveConversationsState::get().chaptersRead;
    const ValueVector& counts = valueVectorForKey(parameters(), "chaptersForRatingPrompt");
    if (std::ranges::none_of(counts, [chapters](const Value& count) { return count.asInt() == chapters; })) return;
    session.appRatingPopupShouldBeDisplayed = true;
    QRSSession::get().setAppRatingShouldBeShown(now, true);
}

// The mark is cleared here and at the server before the popup opens, so one pending prompt leads
// to one popup, even if the player leaves without answering. When the app is already rated the
// method ends early and the mark stays as it is.
void AppRatingController::checkAppRatePopup() {
    if (!shouldShowAppRatePopup()) return;
    SessionState::get().appRatingPopupShouldBeDisplayed = false;
    QRSSession::get().setAppRatingShouldBeShown(QRSTime::currentTimeServer(), false);
    showAppRatePopup();
}

bool AppRatingController::shouldShowAppRatePopup() const {
    const SessionState& session = SessionState::get();
    return session.appRatingPopupShouldBeDisplayed && !session.isAppRated();
}

void AppRatingController::showAppRatePopup() {
    const ValueMap& texts = valueMapForKey(parameters(), "appRatePopupText");
    Sprite* art = Sprite::create(kRateArt);
    // The buttons are pressed after this method has returned, so each callback carries its own
    // managed pointer to the controller.
    AutoManagedPtr<AppRatingController> self(this);
    auto* popup = IconGenericPopup::create(
        art, textOf(texts, "title", kRateTitle), textOf(texts, "text", kRateText),
        LocalizedText::createAndTranslate("YES"), [self] { self->rateNowClicked(); },
        LocalizedText::createAndTranslate("NO"), [self] { self->rateLaterClicked(); }, /*fit=*/true);
    // Without a popup nothing is reported to analytics as shown.
    if (!popup) return;
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    AnalyticsController::popupShown("App Rate");
}

void AppRatingController::showSendMailPopup() {
    const ValueMap& texts = valueMapForKey(parameters(), "sendMailPopupText");
    const std::string& text = stringReferenceForKey(texts, "text");
    // The address is filled into the built-in text only; a text from the parameters is translated
    // and shown as it stands.
    LocalizedText thanks =
        text.empty() ? LocalizedText::createAndTranslate(kThanksText).with("[supportEmail]", supportEmailAddress())
                     : LocalizedText::createAndTranslate(text);
    auto* popup = LargeGenericPopup::create(textOf(texts, "title", kThanksTitle), std::move(thanks),
                                            LocalizedText::createAndTranslate("Ok"));
    if (!popup) return;
    // Opens at once instead of queueing, because it answers the player's press on "NO".
    HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
    AnalyticsController::popupShown("Send Mail");
}

// Pressing the button is what counts as rating: the state is set before the page opens, and
// nothing here learns what the player does there. From then on the prompt is held back.
void AppRatingController::rateNowClicked() {
    SessionState::get().appRatingState = AppRatingState::Rated;
    QRSSession::get().appRatingStateSet(QRSTime::currentTimeServer(), static_cast<int>(AppRatingState::Rated));
    IosFunctions::openURL(stringReferenceForKey(parameters(), "appRateUrlAndroid"));
}

// The answer is stored and sent before the thanks popup is made, so it is kept even if that popup
// cannot be created.
void AppRatingController::rateLaterClicked() {
    SessionState::get().appRatingState = AppRatingState::Later;
    QRSSession::get().appRatingStateSet(QRSTime::currentTimeServer(), static_cast<int>(AppRatingState::Later));
    showSendMailPopup();
}
