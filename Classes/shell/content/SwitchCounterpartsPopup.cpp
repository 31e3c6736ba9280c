/*
 * Shows two NPCs side by side and, on acceptance, hands the switch to the controller for AI
 * characters or to the one for matches. init fills in the layout, saves the scales and hides what
 * the entrance reveals; onEnter then animates back to those saved values. Accepting closes the
 * popup through the notification it posts itself, while cancelling closes it directly and is
 * announced after the closing animation. Both profiles are kept as plain pointers, so they must
 * outlive the popup.
 */
#include "shell/content/SwitchCounterpartsPopup.h"

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "engine/actions/Actions.h"
#include "engine/actions/DelayedRepeatForever.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "matching/deck/MatchController.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr std::string_view kAIDescription =
    "[NPCFullName1] and [NPCFullName2] have the same background! You can switch between them and each will remember "
    "your chat history!";

// The entrance is counted in beats.
constexpr float kBeat = 0.04f;
// At 0.04 s a beat, the pictures start at 0.2 s, while the card is still rising, and the arrow and
// title at 0.28 s, just as the card reaches its highest point.
constexpr float kPicturesDelay = 5 * kBeat;
constexpr float kArrowDelay = kPicturesDelay + 2 * kBeat;
constexpr float kPop = 4 * kBeat;
constexpr float kPopScale = 1.1f;
constexpr float kPulse = 0.8f;
constexpr float kPulseScale = 1.09f;

Action* eased(Action* action) {
    return easeInOut(action, 1.f);
}

// Null for a profile of another kind, so the result also serves as the test for an AI character.
const AICharactersProfile* asAICharacter(const NPCProfile* npc) {
    return dynamic_cast<const AICharactersProfile*>(npc);
}

}  // namespace

SwitchCounterpartsPopup* SwitchCounterpartsPopup::create(const NPCProfile& current, const NPCProfile& counterpart,
                                                         std::string_view placement) {
    return createObjectFunction<SwitchCounterpartsPopup>(current, counterpart, placement);
}

bool SwitchCounterpartsPopup::init(const NPCProfile& current, const NPCProfile& counterpart,
                                   std::string_view placement) {
    if (!initScreen("SwitchCounterpartsPopup.plist")) return false;
    isPopup = true;
    current_ = &current;
    counterpart_ = &counterpart;
    placement_ = placement;
    // The popup listens for its own notification: switchClicked posts it, and exitMenu runs in
    // answer.
    addObserver(kNotificationSwitchAccepted, &SwitchCounterpartsPopup::exitMenu);
    setAppearance();

    // The scales must be read before they are set to 0. The animations multiply by them, so a
    // saved 0 would keep the arrow and title invisible.
    arrowScale_ = node("switchArrow").getScale();
    titleScale_ = node("titleNode").getScale();
    node("switchArrow").setScale(0);
    node("titleNode").setScale(0);
    rootNode().setOpacity(0);

    // Comes after setAppearance, so that the reported text already has the names filled in.
    AnalyticsController::switchCounterpartShown(node<Label>("descriptionLabel").getString(), current_, counterpart_,
                                                placement_);
    return true;
}

Handler SwitchCounterpartsPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"switchButtonClicked", &SwitchCounterpartsPopup::switchClicked},
                         {"cancelButtonClicked", &SwitchCounterpartsPopup::exitMenu}});
}

void SwitchCounterpartsPopup::setAppearance() {
    Label& label = node<Label>("descriptionLabel");
    // AI characters get their own text; for other NPCs the text that the layout put in the label
    // is the template. Either way the names go in next, numbered 1 for the current NPC and 2 for
    // the counterpart.
    LocalizedText description = asAICharacter(current_) ? LocalizedText::createAndTranslate(kAIDescription)
                                                        : LocalizedText::createWithoutTranslating(label.getString());
    current_->replaceFullName(description, true, 1);
    counterpart_->replaceFullName(description, true, 2);
    label.setString(description);

    showPicture(0, *current_);
    showPicture(1, *counterpart_);
}

void SwitchCounterpartsPopup::showPicture(int index, const NPCProfile& npc) {
    Sprite& picture = node<Sprite>("npcPicture_%d", index);
    picture.setTexture(npc.getProfilePictureFileName());
    // Fits the picture to the width of its frame: a texture 400 wide in a node 100 wide is scaled
    // to 0.25. A width of 0 would mean a division by zero, so the scale is then left alone.
    if (const float width = picture.getContentSize().width; width > 0) {
        picture.setScale(node("npcNode_%d", index).getContentSize().width / width);
    }
}

void SwitchCounterpartsPopup::onEnter() {
    QELLayer::onEnter();
    animateCard();
    animatePictures();
    animateArrowAndTitle();
    addOverlayWithDuration(0);
}

void SwitchCounterpartsPopup::animateCard() {
    Node& card = rootNode();
    // The resting place must be read before the card is moved away, since both moves are aimed
    // from it: 20 scaled units above it in seven beats, then back onto it in two.
    const Vec2 rest = card.getPosition();
    card.setPositionY(-(card.getContentSize().width / 2 + 10));
    card.runAction(
        sequence(together(easeSineOut(moveTo(7 * kBeat, rest + Vec2(0, scaled(20)))), easeSineOut(fadeIn(7 * kBeat))),
                 easeSineOut(moveTo(2 * kBeat, rest))));
}

void SwitchCounterpartsPopup::animatePictures() {
    const auto hop = [](Node& picture, float wait, float rise, float height) {
        const Vec2 rest = picture.getPosition();
        picture.runAction(
            sequence(delay(wait), moveTo(rise, rest + Vec2(0, scaled(height))), eased(moveTo(3 * kBeat, rest))));
    };
    // The second picture sets off two beats after the first but rises for a beat less, so they
    // land one beat apart, after 11 and 12 beats.
    hop(node("npcNode_0"), kPicturesDelay, 3 * kBeat, 13);
    hop(node("npcNode_1"), kPicturesDelay + 2 * kBeat, 2 * kBeat, 10);
}

void SwitchCounterpartsPopup::animateArrowAndTitle() {
    // The arrow grows from 0 past its size, holds, and then pulses without end. With a saved scale
    // of 0.5 it reaches 0.55, then swings between 0.5 and 0.545.
    Action* appear = sequence(delay(kArrowDelay), eased(scaleTo(kPop, arrowScale_ * kPopScale)), delay(kPop));
    Action* pulse = sequence(eased(scaleTo(kPulse, arrowScale_)), eased(scaleTo(kPulse, arrowScale_ * kPulseScale)));
    node("switchArrow").runAction(DelayedRepeatForever::create(appear, repeatForever(pulse)));

    node("titleNode")
        .runAction(sequence(delay(kArrowDelay), eased(scaleTo(kPop, titleScale_ * kPopScale)),
                            eased(scaleTo(kPop, titleScale_))));
}

float SwitchCounterpartsPopup::animatePopupDisappear() {
    const float duration = AnimationController::animatePopupImplode(rootNode());
    // An accepted switch has already been announced by switchClicked. Otherwise the notice waits
    // until the implosion is over, so listeners hear of it when the popup is out of sight.
    if (!switchWasAccepted_)
        runAction(sequence(delay(duration), call([] { postNotification(kNotificationSwitchPopUpClosed); })));
    return duration;
}

void SwitchCounterpartsPopup::switchClicked() {
    // Must be set before the notification below, which leads to the closing animation, where the
    // flag decides whether a close without a switch is announced.
    switchWasAccepted_ = true;
    if (const AICharactersProfile* character = asAICharacter(current_)) {
        // The current NPC alone decides which controller is asked, so both profiles must be of the
        // same kind; a counterpart that is no AI character would arrive here as null.
        AICharactersController::get().switchCounterpartConfirmed(*character, asAICharacter(counterpart_), placement_);
    } else {
        MatchController::get().switchNPCs(*current_, *counterpart_, placement_);
    }
    // Posted last, so that listeners run after the switch has been handed over.
    postNotification(kNotificationSwitchAccepted);
}
