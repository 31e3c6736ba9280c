/*
 * Fills a card with one date's picture and texts, slides it in, and closes it on a tap outside.
 * init keeps the progress for both the title picture and the analytics event that onEnter sends.
 * Closing ends in onExit, which tells the opener through onClosed_.
 */
#include "npcs/dates/NPCDateInfoMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "story/conversation/ConversationDateProfile.h"

using namespace engine;

namespace {

constexpr float kSlideDuration = 0.35f;
constexpr float kSettleDistance = 40;

}  // namespace

NPCDateInfoMenu* NPCDateInfoMenu::create(int dateId, DateProgress progress, Callback onClosed) {
    return createObjectFunction<NPCDateInfoMenu>(dateId, progress, std::move(onClosed));
}

bool NPCDateInfoMenu::init(int dateId, DateProgress progress, Callback onClosed) {
    if (!initScreen("NPCDateInfoMenu.plist")) return false;
    shownAsPopup = true;
    dateId_ = dateId;
    progress_ = progress;
    onClosed_ = std::move(onClosed);
    node<Sprite>("titleIcon").setTexture(getDatePicture("npc_date_pin_title_locked.webp", progress));
    setTexts();
    return true;
}

void NPCDateInfoMenu::setTexts() {
    LocalizedText title = LocalizedText::createAndTranslate("Date");
    // These defaults stay when the date has no profile, and each one also stays when its own field
    // is empty.
    LocalizedText description = LocalizedText::createAndTranslate("Romantic afternoon");
    if (const auto* date = GameProfile::get().getProfile(dateId_, tables::kConversationDates)) {
        if (!date->title.empty()) title = LocalizedText::createWithoutTranslating(date->title);
        if (!date->description.empty()) {
            description = LocalizedText::createWithoutTranslating(date->description);
            // Puts the open NPC's name into the text; only a description from the profile passes
            // through here.
            openProfile::npc().replaceShortAndFullName(description);
        }
    }
    setLabel("titleLabel", title);
    setLabel("descriptionLabel", description);
}

void NPCDateInfoMenu::onEnter() {
    QELLayer::onEnter();
    // The card slides in for 0.35 s, then sinks by a scaled 40 units in half that time.
    rootNode().runAction(
        sequence(AnimationController::getAnimateAppearFrom(MoveDirection::Down, rootNode(), kSlideDuration),
                 moveBy(kSlideDuration / 2, {0, -scaled(kSettleDistance)})));
    AnalyticsController::datePreviewed(dateId_, getAnalyticsName(progress_), openProfile::npc());
}

float NPCDateInfoMenu::animatePopupDisappear() {
    rootNode().runAction(AnimationController::getAnimateDisappearTo(MoveDirection::Down, rootNode(), kSlideDuration));
    // The length of the animation just started, so that the caller knows how long the card still
    // needs.
    return kSlideDuration;
}

void NPCDateInfoMenu::onTouchEnded(const Touch& touch) {
    if (!isTouchWithinNode(touch, rootNode())) exitMenu();
}

void NPCDateInfoMenu::onExit() {
    // Called from here so that it runs however the card is closed; it may be empty.
    if (onClosed_) onClosed_();
    QELLayer::onExit();
}
