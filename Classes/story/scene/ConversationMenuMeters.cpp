// The date meter, and the love meter of the dating show.

#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/nodes/NodeTree.h"
#include "dating_show/reader/DatingShowLoveMeter.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/meters/DateMeterController.h"
#include "story/meters/DateMeterMenu.h"
#include "story/meters/EndDateOverlay.h"
#include "story/popups/LoveLetterPopup.h"
#include "story/scene/ConversationMenu.h"

using namespace engine;

namespace {

constexpr std::string_view kLoveMeterName = "datingShowLoveMeter";

}  // namespace

// A meter already held is kept, so a second call during a date changes nothing.
void ConversationMenu::startDate() {
    if (dateMeterMenu_) return;
    dateMeterMenu_ = DateMeterMenu::create(StoryReadingController::get().getRegularConversationActiveNPCState(),
                                           ConversationController::get().getCurrentConversationState());
    addChild(dateMeterMenu_);
}

// Clearing the pointer is what lets the next startDate build a new meter.
void ConversationMenu::endDate() {
    if (dateMeterMenu_) dateMeterMenu_->exitMenu();
    dateMeterMenu_.reset();
}

// The overlay goes in first and the meter is raised after it, so that the meter isn't left
// beneath.
void ConversationMenu::prepareForEndDate(Callback next) {
    removeEverything(/*keepBubble=*/false);
    addChild(EndDateOverlay::create(std::move(next)));
    if (dateMeterMenu_) dateMeterMenu_->increaseZOrder();
}

// Without a meter the story goes on at once, with neither the perfect date event nor the letter.
void ConversationMenu::animateDateMeterEndDate(Callback next) {
    if (!dateMeterMenu_) return next();
    dateMeterMenu_->animateEndDate(std::move(next));
    ConversationState* date = ConversationController::get().getCurrentConversationState();
    // The outcome doesn't wait for the meter's animation. A perfect date only posts its event; any
    // other date brings the letter.
    if (DateMeterController::get().isPerfectDate(date->datePoints))
        return sendEventNotification(kNotificationPerfectDateAchieved);
    HudLayer::get().showPopup(
        LoveLetterPopup::create(StoryReadingController::get().getRegularConversationActiveNPCState(), date),
        Show::AtOnce, Duplicate::Allow);
}

DatingShowLoveMeter* ConversationMenu::getLoveMeter() const {
    return getChildByName<DatingShowLoveMeter>(kLoveMeterName);
}

// Keeps one meter on stage, found by its name. A meter of another character is removed and
// replaced, while one of the same character is only shown again.
void ConversationMenu::showLoveMeter(int loveMeterId, int characterId) {
    DatingShowLoveMeter* meter = getLoveMeter();
    if (!meter || meter->characterId != characterId) {
        removeChildByName(kLoveMeterName);
        meter = DatingShowLoveMeter::create(loveMeterId, characterId);
        // An earlier meter is already gone at this point, and the hint keeps its place.
        if (!meter) return;
        meter->setName(kLoveMeterName);
        addChild(meter);
    }
    meter->animateShow();
    if (Node* hint = getChildByTag(kHintTag)) hint->setPositionY(hint->getPositionY() - scaled(100));
}

// Zero is the signal to hide the meter. Other amounts, negative ones too, go to the collecting
// animation.
void ConversationMenu::loveMeterPointsGained(int points) {
    if (points == 0) return hideLoveMeter();
    if (DatingShowLoveMeter* meter = getLoveMeter()) meter->animateLovePointsCollect(points);
}

void ConversationMenu::hideLoveMeter() {
    if (DatingShowLoveMeter* meter = getLoveMeter()) meter->animateHide();
}
