/*
 * Builds the settings page and handles its rows and buttons. init loads the layout, reads the
 * toggle states into a map and then lays out the page from the inside out: rows, then sections,
 * then the scrolling column. A click on a toggle flips the map entry first, and its handler then
 * acts on the new state. Sign-in events refresh the sign-in label while the page exists, and the
 * consent entry blocks touches until its preferences close.
 */
#include "settings/menu/SettingsMenu.h"

#include "Base/content/Parameters.h"
#include "Base/events/SystemEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/localization/LanguageProfile.h"
#include "Base/localization/LocalizationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/server/QRSDataManager.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Settings.h"
#include "engine/input/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/DidomiController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/community/SocialMediaController.h"
#include "platform/notifications/NotificationController.h"
#include "platform/social/SignedInProvider.h"
#include "platform/social/SocialNotifications.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/privacy/PrivacyPolicyMenu.h"
#include "shell/language/ChangeLanguageMenu.h"

using namespace engine;

namespace {

constexpr std::string_view kLayout = "SettingsMenu.plist";
constexpr const char* kSettingsVibrationOn = "settingsVibrationOn";
constexpr float kEntrySpacing = 28;
// Used on both sides of the line, so a row needs more than twice this width free before its line
// appears.
constexpr float kLineGap = 16;  // Between the filler line and what it joins.
constexpr float kFooterlessExtraLength = 90;
/// Room below the last entry for the middle tab's round button, which rises above the footer, and a margin.
constexpr float kFooterExtraLength = 60;
constexpr int kVibrationStyle = 2;  // The strongest: a whole 0.3 s buzz where the device can tell strengths apart.
constexpr int kSignInListenerPriority = 1;

// Each of these can change whether any account is signed in, which is all that the button's label
// depends on.
constexpr std::string_view kSignInEvents[] = {
    kNotificationFacebookConnected,   kNotificationFacebookDisconnected, kNotificationGoogleUserIdSet,
    kNotificationGoogleUserIdRemoved, kNotificationAppleUserIdSet,       kNotificationAppleUserIdRemoved,
};

std::string_view onOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

SettingsMenu* SettingsMenu::create(bool withFooter) {
    return createObjectFunction<SettingsMenu>(withFooter);
}

bool SettingsMenu::init(bool withFooter) {
    // The same flag picks the page's size here and, in setScrollableLayer, the overlay and the
    // extra scroll length.
    const Size size = withFooter ? MainLayer::popupWithFooterSize() : MainLayer::popupWithoutFooterSize();
    if (!initScreen(kLayout, {.size = size, .withFooter = withFooter})) return false;
    withFooter_ = withFooter;
    notificationBannersAllowed = true;

    for (const std::string_view event : kSignInEvents) {
        addObserver(
            event, [this] { updateSignInButtonAppearance(); }, kSignInListenerPriority);
    }
    // The states must be read before the page is laid out: isOn uses at(), which throws for a
    // toggle that is not in the map.
    initToggleStates();
    setAppearance();
    return true;
}

void SettingsMenu::setHeaderState() {
    setHeader(HeaderMenuState::Settings, HeaderRightState::HideResources);
}

void SettingsMenu::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::menuOpened("PC Profile", "Settings");
}

Handler SettingsMenu::getHandleForSelector(std::string_view name) {
    return select(name,
                  {
                      {"effectsButton", &SettingsMenu::effectsButtonClicked},
                      {"musicButton", &SettingsMenu::musicButtonClicked},
                      {"vibrationButton", &SettingsMenu::vibrationButtonClicked},
                      {"notificationButton", &SettingsMenu::notificationsButtonClicked},
                      {"languageButtonClicked", &SettingsMenu::languageButtonClicked},
                      {"signInButtonClicked", &SettingsMenu::signInButtonClicked},
                      {"privacyPolicyButtonClicked", &SettingsMenu::privacyPolicyClicked},
                      {"consentButtonClicked", &SettingsMenu::consentButtonClicked},
                      {"deleteAccountButtonClicked", &SettingsMenu::deleteAccountButtonClicked},
                      {"contactButtonClicked", &SettingsMenu::contactButtonClicked},
                      {"termsOfServiceButtonClicked", &SettingsMenu::termsOfServiceButtonClicked},
                      {"instagramFollowUsClicked", &SettingsMenu::instagramFollowUsClicked},
                      {"discordJoinClicked", &SettingsMenu::discordJoinClicked},
                  },
                  &SettingsMenu::exitMenu);
}

// Building the page

void SettingsMenu::initToggleStates() {
    const Settings& settings = Settings::get();
    toggleStates_[SettingsToggleType::SoundEffects] = settings.getBool(kSettingsSoundEffectsOn, true);
    toggleStates_[SettingsToggleType::Music] = settings.getBool(kSettingsMusicOn, true);
    // This state comes from the notification controller and not from the saved settings; the other
    // three count as on until the player has changed them.
    toggleStates_[SettingsToggleType::Notifications] = NotificationController::areNotificationsEnabled();
    toggleStates_[SettingsToggleType::Vibration] = settings.getBool(kSettingsVibrationOn, true);
}

void SettingsMenu::setAppearance() {
    setLabel("OrvaIdName", QRSDataManager::getUsername());
    updateInGameSettings();
    updateSignInButtonAppearance();
    updateSupportMenuButtonsAppearance();
    updateAccountMenuButtonsAppearance();
    // This has to come last, because the column's height is the sum of sections that the calls
    // above have resized.
    setScrollableLayer();
}

void SettingsMenu::updateInGameSettings() {
    setLanguagesNode();
    // The notifications row is offered only while notifications are off. Its visibility is set
    // before the rows are aligned below, so that a hidden row leaves no gap.
    node("toggleNode_%d", static_cast<int>(SettingsToggleType::Notifications))
        .setVisible(!isOn(SettingsToggleType::Notifications));
    // Every phone this game runs on has a vibration motor.
    for (const auto& [toggle, on] : toggleStates_) setToggleNode(toggle);
    // Rows are stacked without spacing, and the holder takes on their total height, which the
    // column's alignment later relies on.
    verticallyAlignVisibleChildrenAndUpdateHeight(node("inGameNodesHolder"), /*reverse=*/true, 0);
}

void SettingsMenu::setLanguagesNode() {
    auto& flag = node<MenuItemSprite>("languageFlag");
    // Without a language profile, or when either picture cannot be made, the flag from the layout
    // stays as it is.
    if (const LanguageProfile* language = LocalizationController::get().getLanguageProfile()) {
        Sprite* normal = Sprite::createWithTexture(language->getSettingsImage());
        Sprite* selected = Sprite::createWithTexture(language->getSettingsImageSelected());
        if (normal && selected) {
            // The scale is read from the layout's picture before that picture is replaced, so the
            // new flags appear at the size the layout intends.
            const float scale = flag.getNormalImage()->getScale();
            normal->setScale(scale);
            selected->setScale(scale);
            flag.setNormalImage(normal);
            flag.setSelectedImage(selected);
            // The bounding box includes the scale: a picture 100 wide at scale 0.5 gives the item
            // a width of 50.
            flag.setContentSize(normal->getBoundingBox().size);
        }
    }
    fitRow(node("languageNode"), node("languageMenuNode"), node("languageLabel"), node("languageNodeLine"));
}

void SettingsMenu::setToggleNode(SettingsToggleType toggle) {
    const int index = static_cast<int>(toggle);
    // The enum value completes the node names, so Music, which is 1, uses "toggleNode_1" and its
    // siblings. Changing the values would mix up the rows.
    fitRow(node("toggleNode_%d", index), node("toggleNodeButtons_%d", index), node("toggleNodeLabel_%d", index),
           node("toggleNodeLine_%d", index));
    setToggleButton(toggle);
}

// A caption too wide for the room beside the buttons wraps; the line fills whatever room is left.
void SettingsMenu::fitRow(Node& row, Node& buttons, Node& caption, Node& line) const {
    // Take a row of 600 with buttons of 200 and a gap of 16, at scale 1. A caption of 150 leaves
    // 400 free, so the line starts at 166 and is 218 long. A caption of 380 leaves only 20, less
    // than two gaps, and the line is hidden. A caption of 500 is limited to 400 and also hides the
    // line.
    const float freeWidth = row.getContentSize().width - buttons.getContentSize().width;
    auto& label = static_cast<Label&>(caption);
    const float textWidth = getLabelTextWidth(label);
    if (textWidth > freeWidth) label.setDimensions(freeWidth, label.getContentSize().height);
    const float captionWidth = std::min(textWidth, freeWidth);
    const float gap = scaled(kLineGap);
    line.setPositionX(captionWidth + gap);
    // The room is measured in scaled units and divided by the factor before it is handed over; at
    // a factor of 2, a length of 218 is passed as 109. The max keeps a crowded row from giving a
    // negative width.
    setContentWidth(line, std::max(0.f, freeWidth - captionWidth - 2 * gap) / ipadRetinaScaleFactor);
    line.setVisible(freeWidth - captionWidth > 2 * gap);
}

void SettingsMenu::setToggleButton(SettingsToggleType toggle) {
    const int index = static_cast<int>(toggle);
    // The on and off buttons are separate nodes, and exactly one of them is visible after this.
    node("toggleNodeOnButton_%d", index).setVisible(isOn(toggle));
    node("toggleNodeOffButton_%d", index).setVisible(!isOn(toggle));
}

void SettingsMenu::updateSignInButtonAppearance() {
    // One signed-in provider is enough, so signing out of one account while another remains keeps
    // "SIGN OUT".
    const bool signedIn = firstSignedInProvider() != SignInProvider::None;
    setLabel("signInLabel", LocalizedText::createAndTranslate(signedIn ? "SIGN OUT" : "SIGN IN"));
}

void SettingsMenu::updateSupportMenuButtonsAppearance() {
    // Visibility is settled before the alignment, which skips hidden children and shrinks the
    // section to fit.
    node("discordJoin").setVisible(SocialMediaController::get().shouldShowDiscordSettingsButton());
    verticallyAlignVisibleChildrenAndUpdateHeight(node("supportMenu"), /*reverse=*/true, scaled(kEntrySpacing));
}

void SettingsMenu::updateAccountMenuButtonsAppearance() {
    for (const std::string_view name : {"accountDeletionButton", "privacyPolicyButton", "signInButton"}) {
        node(name).setVisible(true);
    }
    // The consent entry appears only where consent is required; the three entries above are shown
    // in either case.
    node("consentButton").setVisible(DidomiController::m_consentRequired);
    verticallyAlignVisibleChildrenAndUpdateHeight(node("accountMenu"), /*reverse=*/true, scaled(kEntrySpacing));
}

void SettingsMenu::setScrollableLayer() {
    Node& view = node("scrollableLayer");
    Node& column = node("scrollableNode");
    // This height covers the finished sections, so a later change to a section's size needs this
    // method again to correct the scroll length.
    const float height = verticallyAlignVisibleChildrenAndUpdateHeight(column, /*reverse=*/true, 0);
    node("footerOverlay").setVisible(!withFooter_);
    // Anchored by its top to the top of the view, the column hangs from there even when it is
    // shorter than the view.
    column.setAnchorPoint(anchor::kTop);
    column.setPosition(view.getContentSize().at(anchor::kTop));
    // Without the footer the last entries would end under the navigation bar.
    const float extra = scaled(withFooter_ ? kFooterExtraLength : kFooterlessExtraLength);
    // At scale 1 with the footer, a column of 700 in a view of 1000 gives a length of 1060, and a
    // column of 1500 gives 1560. The larger of the two heights is used, so the length never falls
    // below the view's.
    ScrollList::install(view, column).setLength(std::max(height, view.getContentSize().height) + extra);
}

// Toggles

void SettingsMenu::onToggleStateChanged(SettingsToggleType toggle) {
    // Only the map and the buttons change here; saving and any effect are left to the click
    // handlers, which call this first and then read the new state with isOn.
    toggleStates_[toggle] = !isOn(toggle);
    setToggleButton(toggle);
}

void SettingsMenu::effectsButtonClicked() {
    onToggleStateChanged(SettingsToggleType::SoundEffects);
    const bool on = isOn(SettingsToggleType::SoundEffects);
    Settings::get().setBool(kSettingsSoundEffectsOn, on);
    AnalyticsController::settingChanged("Sound", onOff(on));
    // Switching off also silences effects that are already playing. Switching on has nothing to
    // start.
    if (!on) WwiseWrapper::get().stopSoundEffects();
}

void SettingsMenu::musicButtonClicked() {
    onToggleStateChanged(SettingsToggleType::Music);
    const bool on = isOn(SettingsToggleType::Music);
    Settings::get().setBool(kSettingsMusicOn, on);
    AnalyticsController::settingChanged("Music", onOff(on));
    // Music is continuous, so both directions act at once, unlike the sound effects.
    if (on) {
        WwiseWrapper::get().playBackgroundMusic();
    } else {
        WwiseWrapper::get().stopBackgroundMusic();
    }
}

void SettingsMenu::vibrationButtonClicked() {
    onToggleStateChanged(SettingsToggleType::Vibration);
    const bool on = isOn(SettingsToggleType::Vibration);
    Settings::get().setBool(kSettingsVibrationOn, on);
    AnalyticsController::settingChanged("Vibrate", onOff(on));
    // Switching on answers with one buzz, which lets the player feel the setting; switching off
    // stays still.
    if (on) device::impact(kVibrationStyle);
}

void SettingsMenu::notificationsButtonClicked() {
    onToggleStateChanged(SettingsToggleType::Notifications);
    AnalyticsController::buttonClicked("Notification button", {}, "Settings");
    // The system choice is offered only on the way to on. Nothing is saved here, as the next page
    // to open asks the notification controller for the state again.
    if (isOn(SettingsToggleType::Notifications)) {
        NotificationController::showSystemNotificationChoice(NotificationType::General);
    }
}

// Other entries

void SettingsMenu::languageButtonClicked() {
    HudLayer::get().showPopup(ChangeLanguageMenu::create(), Show::Queued);
}

void SettingsMenu::privacyPolicyClicked() {
    HudLayer::get().showPopup(PrivacyPolicyMenu::create(/*firstTime=*/false), Show::Queued);
}

void SettingsMenu::consentButtonClicked() {
    // Touches are blocked and both observers are in place before the preferences open, so a
    // closing event that comes early is not missed.
    setTouchEnabledOnScreen(false);
    addObserver(
        kNotificationConsentPreferencesClosed, [this] { onConsentPreferencesClosed(); }, 1);
    // Leaving the app counts as closing too; otherwise the page could stay blocked if the closing
    // event never came.
    addObserver(
        kNotificationAppExit, [this] { onConsentPreferencesClosed(); }, 1);
    DidomiController::showConsentPreferences();
}

void SettingsMenu::onConsentPreferencesClosed() {
    // Whichever event came first, both observers go, so the other cannot run this again and the
    // next click starts with a fresh pair.
    removeObserver(kNotificationConsentPreferencesClosed);
    removeObserver(kNotificationAppExit);
    setTouchEnabledOnScreen(true);
}

void SettingsMenu::termsOfServiceButtonClicked() {
    // The address is read from the parameters at each click, so a changed parameter takes effect
    // without reopening the page.
    IosFunctions::openURL(stringForKey(Parameters::get().getParameters(), "termsOfUseURL"));
    AnalyticsController::buttonClicked("Terms of service", {}, "Settings");
}

void SettingsMenu::instagramFollowUsClicked() {
    SocialMediaController::get().onSocialButtonClicked(SocialMediaNetwork::Instagram, "Instagram Follow",
                                                       "Social Media", "Settings");
}

void SettingsMenu::discordJoinClicked() {
    SocialMediaController::get().onDiscordButtonClicked();
}
