/*
 * Gives developers one menu for ads, server rejections, gems, animation speed, a save reset and a
 * game reload. Clicks arrive through getHandleForSelector: the switch selectors share
 * toggleClicked, which finds its switch in kSwitches by the button's name, and the other actions
 * have their own handlers. Flag and speed changes end in refresh, which redraws the labels from
 * DebugSettings and the speed factor, so the screen follows that state. The flags need the
 * application's DebugSettings block; without it the switches show the defaults and taps change
 * nothing.
 */
#include "settings/debug/GenericDebugMenu.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "Base/alerts/NativeAlertHandler.h"
#include "Base/animation/AnimationController.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/localization/LocalizationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/touch/TextEntry.h"
#include "engine/actions/Actions.h"
#include "engine/core/Settings.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/bridge/DeviceLocale.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/marketing/AdPlacements.h"
#include "settings/account/LocalWipe.h"
#include "settings/debug/DebugSettings.h"
#include "settings/debug/DebugSwitch.h"
#include "shell/app/GameApp.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SaveGameController.h"
#include "story/engine/LeadingInteger.h"

using namespace engine;

namespace {

constexpr int kLongestAmount = 32;
// refresh shows the factor with one decimal, so a step such as 1.25 would appear rounded.
constexpr float kSlow = 0.5f, kNormal = 1, kFaster = 1.5f, kFastest = 3;

// The texts name what a tap will do, not what holds now. By the defaults videoAdsDisabled is
// false, its first state, so the label offers Disable Ads in colour; interstitialsDisabled starts
// true, its second state, so that label offers Enable Interstitials in white.
const std::array kSwitches{
    DebugSwitch{.flag = &DebugSettings::videoAdsDisabled,
                .firstState = false,
                .firstText = "Disable Ads",
                .secondText = "Enable Ads",
                .label = "toggleVideoLabel",
                .button = "toggleVideoButton"},
    DebugSwitch{.flag = &DebugSettings::interstitialsDisabled,
                .firstState = false,
                .firstText = "Disable Interstitials",
                .secondText = "Enable Interstitials",
                .label = "toggleInterstitialLabel",
                .button = "toggleInterstitialButton"},
    DebugSwitch{.flag = &DebugSettings::showRequestRejectedPopup,
                .firstState = true,
                .firstText = "Don't show request rejected popup",
                .secondText = "Show request rejected popup",
                .label = "toggleShowRequestRejectedLabel",
                .button = "toggleShowRequestRejectedButton"},
    DebugSwitch{.flag = &DebugSettings::reloadGameIfServerRejects,
                .firstState = true,
                .firstText = "Don't reload game if QRS rejects",
                .secondText = "Reload game if QRS rejects",
                .label = "toggleReloadGameIfQRSRejectsLabel",
                .button = "toggleReloadGameIfQRSRejectsButton"},
};
// Each is bound to its switch's button, which tells the switch.
constexpr std::array<std::string_view, kSwitches.size()> kSwitchSelectors{
    "toggleVideoClicked", "toggleInterstitialClicked", "toggleShowRequestRejectedClicked",
    "toggleReloadGameIfQRSRejectsClicked"};

std::string orNone(std::string text) {
    return text.empty() ? "None" : text;
}

void alert(std::string_view message) {
    NativeAlertHandler::get().show(NativeAlert({}, LocalizedText::createWithoutTranslating(std::string(message)),
                                               LocalizedText::createWithoutTranslating("OK")));
}

}  // namespace

GenericDebugMenu* GenericDebugMenu::create() {
    return createObjectFunction<GenericDebugMenu>();
}

bool GenericDebugMenu::init() {
    // No entrance is asked for here, because onEnter plays the appearance itself and needs its
    // duration.
    if (!initPopup("GenericDebugMenu.plist", {.entrance = Entrance::None})) return false;
    // It opens as a menu, but is centred like a popup: it is taller than the area below the header.
    shownAsPopup = true;
    amountField_ = replaceLabelWithEditBox(node<Label>("amountLabel"), {}, kLongestAmount, /*allowEmoji=*/false);
    amountField_->setName("amountEditBox");
    const Settings& settings = Settings::get();
    // When both texts are empty the line reads None:None.
    setLabel("abTestGroupText",
             orNone(settings.getString("abTestGroup")) + ":" + orNone(settings.getString("abTestName")));
    setLabel("adSegmentText", AdSegmentationController::get().segmentName);
    refresh();
    return true;
}

void GenericDebugMenu::refresh() {
    setLabel("animationSpeedUpValue", fmt::format("{:.1f}", s_animationSpeedFactor));
    for (const DebugSwitch& debugSwitch : kSwitches) debugSwitch.show(*this);
}

void GenericDebugMenu::onEnter() {
    QELLayer::onEnter();
    // It rises above the phone's bottom edge once it has dropped in.
    const float lift = IosFunctions::getSafeAreaBottomMargin();
    const float duration = AnimationController::animatePopupAppear(rootNode());
    // The lift waits for the duration that animatePopupAppear returned, so the two movements do
    // not overlap. With a margin of 34 the root moves up by 34 within 0.1 seconds; without a
    // margin nothing is added.
    if (lift > 0) rootNode().runAction(sequence(delay(duration), moveBy(0.1f, {0, lift})));
}

float GenericDebugMenu::animatePopupDisappear() {
    return AnimationController::animatePopupImplode(rootNode());
}

Handler GenericDebugMenu::getHandleForSelector(std::string_view name) {
    using Menu = GenericDebugMenu;
    if (std::ranges::find(kSwitchSelectors, name) != kSwitchSelectors.end()) return &Menu::toggleClicked;
    return select(name,
                  {{"gemBtnClicked", &Menu::gemBtnClicked},
                   {"resetSaveGameClicked", &Menu::resetSaveGameClicked},
                   {"reloadGameClicked", &Menu::reloadGameClicked},
                   {"showVideoClicked", &Menu::showVideoClicked},
                   {"showInterstitialClicked", &Menu::showInterstitialClicked},
                   {"setAnimationSpeedToSlow", &Menu::setAnimationSpeedToSlow},
                   {"setAnimationSpeedToNormal", &Menu::setAnimationSpeedToNormal},
                   {"setAnimationSpeedToFaster", &Menu::setAnimationSpeedToFaster},
                   {"setAnimationSpeedToFastest", &Menu::setAnimationSpeedToFastest}},
                  &Menu::exitMenu);
}

void GenericDebugMenu::toggleClicked(MenuItem& button) {
    // The match is on the button's name, not on the selector, so a switch works only if its button
    // text equals the item's name in the layout. An unmatched name flips nothing and just redraws.
    const auto toggled = std::ranges::find(kSwitches, button.getName(), &DebugSwitch::button);
    if (toggled != kSwitches.end()) toggled->flip();
    refresh();
}

void GenericDebugMenu::gemBtnClicked() {
    const std::optional<int> gems = leadingInteger(getTextOrPlaceholder(*amountField_));
    // A text that yields no number and a negative number are both dropped without a message; 0 is
    // accepted and sets the gems to none.
    if (!gems || *gems < 0) return;
    PlayerState::get().setPlayerGems(*gems);
    QRSPlayer::get().debugGemsAmountChanged(*gems);
}

// The order of the steps carries the reset. The main menu is entered before anything is wiped, the
// wipe comes before the new states are created, and the reload comes last, after the new save has
// been written.
void GenericDebugMenu::resetSaveGameClicked() {
    GameScene::get().enterMainMenu(false, std::nullopt, true, MenuOpenCause::Direct);
    if (DebugSettings* settings = DebugSettings::get()) settings->saveGameReset = true;
    wipeLocalPlayerData();
    // Saved after the wipe, so that the wipe cannot remove it. The device's language replaces
    // whatever had been chosen.
    LocalizationController::saveLanguageCode(getDeviceLanguageCode());
    GameApp& app = GameApp::get();
    app.resetQRSManager();
    app.createGameStates();
    // This has to follow createGameStates, so that the fresh states are what gets saved and not
    // the old ones.
    SaveGameController::get().save();
    app.reloadGame();
}

void GenericDebugMenu::reloadGameClicked() {
    GameApp::get().reloadGame();
}

void GenericDebugMenu::showVideoClicked() {
    AdController& ads = AdController::get();
    if (!ads.isRewardedVideoAvailableGems()) return alert("Video not Available for gems");
    ads.showRewardedVideo(RewardVideoPlacement::IAPMenu);
}

void GenericDebugMenu::showInterstitialClicked() {
    AdController& ads = AdController::get();
    if (ads.isInterstitialAvailable(InterstitialPlacement::DefaultInterstitial)) {
        return ads.showInterstitial(InterstitialPlacement::DefaultInterstitial);
    }
    alert("Interstitial not Available");
    // The next interstitial is requested after the miss, so a later tap may find one; the video
    // handler above only reports that none is there.
    ads.prepareInterstitial();
}

void GenericDebugMenu::setAnimationSpeed(float factor) {
    s_animationSpeedFactor = factor;
    // The redraw keeps the shown speed in step with the factor, whichever of the four buttons set
    // it.
    refresh();
}

void GenericDebugMenu::setAnimationSpeedToSlow() {
    setAnimationSpeed(kSlow);
}

void GenericDebugMenu::setAnimationSpeedToNormal() {
    setAnimationSpeed(kNormal);
}

void GenericDebugMenu::setAnimationSpeedToFaster() {
    setAnimationSpeed(kFaster);
}

void GenericDebugMenu::setAnimationSpeedToFastest() {
    setAnimationSpeed(kFastest);
}
