/*
 * Chains the first-time screens through static functions and callbacks, with no object that holds
 * state between them. Answers go to the player state and to analytics as each step ends, while the
 * point of resuming is read from the session flags. The steps from the name to the genres open in
 * the frame through showInFrame; the policy and the profile animation go to the FTUE node, and the
 * intro and the gift to the HUD layer.
 */
#include "avatar/first_time/FTUEController.h"

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSSession.h"
#include "avatar/first_time/FTUEChooseAvatarMenu.h"
#include "avatar/first_time/FTUEChooseNameMenu.h"
#include "avatar/first_time/FTUEPickStoryGenreMenu.h"
#include "avatar/first_time/FTUEPickTraitMenu.h"
#include "avatar/first_time/FTUEPickZodiac.h"
#include "avatar/first_time/FTUEProfileCreatingMenu.h"
#include "avatar/first_time/IntroCutSceneMenu.h"
#include "avatar/first_time/WelcomeBundleMenu.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/pictures/AvatarCreator.h"
#include "matching/deck/MatchController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/DidomiController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/notifications/NotificationController.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/privacy/PrivacyPolicyMenu.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/SessionState.h"

namespace {

void showInFrame(QELLayer* step) {
    MainLayer::get().openMenuOnFTUEMenu(step);
}

}  // namespace

// The tests follow the order of the flow, so the first flag that is not set decides where the
// player resumes. With the policy accepted and the intro seen but the flow not completed, the name
// step opens again and the later steps are asked anew.
void FTUEController::checkFTUECompletion(bool firstSession) {
    const SessionState& session = SessionState::get();
    // Shown before the tests and hidden only after three of them have passed, so the early returns
    // leave the background up behind their screens.
    MainLayer::get().setFTUEBackgroundVisibility(true);
    if (!session.policyAccepted) return showPrivacyPolicy();

    // The policy was accepted on another device.
    if (firstSession) {
        IosFunctions::setGdprConsentGiven();
        // The empty callback keeps this request from starting the intro; the tests below choose
        // the screen.
        IosFunctions::requestIdfaTracking([] {});
    }
    if (!session.introCutSceneSeen) return playIntroCutScene();
    if (!session.FTUECompleted) return openFTUEChooseNameMenu(/*afterIntro=*/false);

    MainLayer::get().setFTUEBackgroundVisibility(false);
    AvatarCreator::createPlayerAvatarIfNecessary();
    if (!session.welcomeBundleCollected) return openWelcomeBundle();
    // Asked here only when the gift is already collected. Otherwise the callback of the gift asks,
    // so one run of this function does not lead to both.
    if (firstSession) NotificationController::showSystemNotificationChoice();
}

void FTUEController::showPrivacyPolicy() {
    // When consent is required and the parameter does not insist on our own policy screen, that
    // screen is skipped and acceptance is recorded at once.
    const bool askedByConsentService =
        DidomiController::m_consentRequired && !boolForKey(Parameters::get().getParameters(), "FTUEShowPrivacyPolicy");
    if (askedByConsentService) return acceptPrivacyPolicy();
    MainLayer::get().openMenuOnFTUENode(PrivacyPolicyMenu::create(/*firstTime=*/true, acceptPrivacyPolicy));
}

void FTUEController::acceptPrivacyPolicy() {
    SessionState::get().policyAccepted = true;
    QRSSession::get().privacyPolicyAccepted();
    IosFunctions::setGdprConsentGiven();
    requestIDFATracking();
}

void FTUEController::requestIDFATracking() {
    // The intro is passed on as the callback, so it waits for the tracking request to call back.
    IosFunctions::requestIdfaTracking(playIntroCutScene);
}

void FTUEController::playIntroCutScene() {
    auto* intro = IntroCutSceneMenu::create([] {
        // Set only when the intro calls back, so a restart before that plays it again.
        SessionState::get().introCutSceneSeen = true;
        openFTUEChooseNameMenu(/*afterIntro=*/true);
    });
    if (intro) intro->shownAsPopup = true;
    HudLayer::get().showMenu(intro, Show::AtOnce);
}

// Reached from the intro and also on a resume, so the music and the report of the start are
// repeated each time the flow is resumed here.
void FTUEController::openFTUEChooseNameMenu(bool afterIntro) {
    WwiseWrapper::get().playBackgroundMusic();
    QRSSession::get().FTUEStarted(QRSTime::currentTimeServer());

    const auto onChosen = [](const std::string& name) {
        PlayerStateController::get().setPlayerNameFTUE(name);
        AnalyticsController::ftueNameChosen(name);
        openFTUEChooseAvatarMenu();
    };
    // After the intro the scene is already in place and the keyboard may open at once; only a
    // resume at game start asks for the delay.
    showInFrame(FTUEChooseNameMenu::create(onChosen, /*delayKeyboard=*/!afterIntro));
}

void FTUEController::openFTUEChooseAvatarMenu() {
    showInFrame(FTUEChooseAvatarMenu::create([](const PlayerLook& look, const AvatarItems& items, bool predefined) {
        PlayerState& player = PlayerState::get();
        // Background, hairstyle and outfit are added as bought before the look that wears them is
        // set. The skin is only passed on with the look.
        player.addToLookBookBoughtItems(ChangeAvatarType::Background, items.backgroundId);
        player.addToLookBookBoughtItems(ChangeAvatarType::Hairstyle, items.hairstyleId);
        player.addToLookBookBoughtItems(ChangeAvatarType::Outfit, items.outfitId);

        PlayerStateController::get().setPlayerLookFTUE(look, items.skinId, items.hairstyleId, items.outfitId,
                                                       items.backgroundId, predefined);
        AnalyticsController::ftueLookChosen(look, items.outfitId, items.backgroundId, predefined);
        openFTUEPickZodiacMenu();
    }));
}

void FTUEController::openFTUEPickZodiacMenu() {
    showInFrame(FTUEPickZodiac::create([](int zodiacId) {
        // A skipped choice neither changes the player nor reports a sign, but the trait step still
        // follows.
        if (zodiacId != FTUEPickZodiac::kNoSign) {
            PlayerStateController::get().playerChosenZodiacChanged(zodiacId);
            AnalyticsController::ftueZodiacChosen(zodiacId);
        }
        openFTUEPickTraitMenu();
    }));
}

void FTUEController::openFTUEPickTraitMenu() {
    showInFrame(FTUEPickTraitMenu::create(openFTUEPickStoryGenreMenu));
}

void FTUEController::openFTUEPickStoryGenreMenu() {
    showInFrame(FTUEPickStoryGenreMenu::create([](const std::vector<int>& genres) {
        if (!genres.empty()) {
            MatchController::get().updateFirstBatch(genres);
            AnalyticsController::ftueGenresChosen(genres);
        }
        // The flag is set before the notification goes out, so its observers find the flow
        // completed. From here on a restart passes the steps by and goes on to the gift if that is
        // not collected.
        SessionState::get().setFTUECompleted();
        postNotification(kNotificationFTUECompleted);
        PlayerStateController::get().applyFTUEPlayerState();
        openFTUEProfileCreatingMenu();
    }));
}

void FTUEController::openFTUEProfileCreatingMenu() {
    // The frame is removed by the first callback, when the animation has started, so the genre
    // step stays until then. The second opens the gift after the animation.
    MainLayer::get().openMenuOnFTUENode(
        FTUEProfileCreatingMenu::create([] { MainLayer::get().removeFTUEMenu(); }, openWelcomeBundle));
}

void FTUEController::openWelcomeBundle() {
    auto* bundle = WelcomeBundleMenu::create([] {
        NotificationController::showSystemNotificationChoice();
        postNotification(kNotificationWelcomeBundleCollected);
    });
    HudLayer::get().showPopup(bundle, Show::AtOnce, Duplicate::Allow);
}
