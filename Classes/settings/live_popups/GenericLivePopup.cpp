/*
 * Builds the popup from a profile and the picture files named after it, then reports its two
 * moments: entering the screen and the press of its button. create hands both arguments to init,
 * which fills the loaded layout with pictures, texts and colours before attaching it. onEnter
 * plays the appearance and spends the shown callback, and confirmClicked closes the popup and
 * leads on to the profile's destination.
 */
#include "settings/live_popups/GenericLivePopup.h"

#include <string>

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/LabelLayout.h"
#include "engine/core/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/live_popups/GenericLivePopupController.h"
#include "settings/live_popups/GenericLivePopupProfile.h"

using namespace engine;

namespace {

constexpr float kOverlayFadeDuration = 0.25f;
constexpr float kIconSpacing = 20;

}  // namespace

GenericLivePopup* GenericLivePopup::create(const GenericLivePopupProfile& profile, std::function<void()> onShown) {
    return createObjectFunction<GenericLivePopup>(profile, std::move(onShown));
}

bool GenericLivePopup::init(const GenericLivePopupProfile& profile, std::function<void()> onShown) {
    // The layout has to load first, since setAppearance looks up its nodes by name, and profile_
    // has to be set before that call because the texts and picture names come from it.
    if (!QELLayer::init("GenericLivePopup.plist")) return false;
    isPopup = true;
    profile_ = &profile;
    shownCallback_ = std::move(onShown);
    setAppearance();
    attachLayout();
    return true;
}

Sprite* GenericLivePopup::createPicture(std::string_view suffix) const {
    // Profile 12 with the suffix "_button_icon.webp" looks for the file "12_button_icon.webp".
    const std::string file = std::to_string(profile_->profileId) + std::string(suffix);
    if (!FileUtils::get().isFileExist(file)) return nullptr;
    Sprite* picture = Sprite::create(file);
    if (picture) picture->setScale(ipadRetinaScaleFactor);
    return picture;
}

void GenericLivePopup::setAppearance() {
    if (Sprite* background = createPicture("_popup_background.webp")) {
        Node& holder = node("popupBackgroundHolder");
        background->setAnchorPoint(anchor::kBottom);
        background->setPosition(holder.getContentSize().width / 2, 0);
        holder.addChild(background);
    }
    if (Sprite* bubble = createPicture("_bubble_background.webp")) {
        Node& holder = node("bubbleBackgroundHolder");
        bubble->setPosition(holder.getContentSize().center());
        // The negative order draws the picture behind the holder's children of order 0, so it does
        // not cover them.
        holder.addChild(bubble, -1);
    }

    Label& bubbleText = node<Label>("bubbleTextLabel");
    bubbleText.setString(LocalizedText::createAndTranslate(profile_->bubbleText));
    bubbleText.setTextColor(Color4B(profile_->bubbleTextColor));
    Label& buttonLabel = node<Label>("buttonLabel");
    buttonLabel.setString(LocalizedText::createAndTranslate(profile_->buttonText));
    buttonLabel.setTextColor(Color4B(profile_->buttonTextColor));

    // Only the icon may follow this return, as popups without one leave here.
    if (!profile_->showButtonIcon) return;
    if (Sprite* icon = createPicture("_button_icon.webp")) {
        Node& content = node("buttonContent");
        content.addChild(icon);
        icon->setPositionY(content.getContentSize().height / 2);
        // Centring measures the label, so the button text must already be set.
        centerIconAndLabel(content, *icon, buttonLabel, kIconSpacing, /*iconFirst=*/true);
    }
}

void GenericLivePopup::onEnter() {
    QELLayer::onEnter();
    AnimationController::animatePopupAppear(node("touchAreaNode"));
    addOverlayWithDuration(kOverlayFadeDuration);
    // The callback is emptied before it runs, so a second entry to the screen cannot report the
    // popup as shown again.
    if (auto shown = std::exchange(shownCallback_, nullptr)) shown();
    AnalyticsController::popupShown(profile_->analyticsName);
}

float GenericLivePopup::animatePopupDisappear() {
    return AnimationController::animatePopupImplode(node("touchAreaNode"));
}

Handler GenericLivePopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"confirmClicked", &GenericLivePopup::confirmClicked}});
}

void GenericLivePopup::confirmClicked() {
    AnalyticsController::popupAnswered(profile_->analyticsName, {}, {});
    // The callback holds the profile pointer and not the popup, which is being closed; the profile
    // outlives it.
    exitMenuWithCallback([profile = profile_] { GenericLivePopupController::openPopupDestination(*profile); });
}
