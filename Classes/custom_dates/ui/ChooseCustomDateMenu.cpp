/*
 * Shows the dates of the event as pins on a map and moves the map so that the chosen pin takes the
 * middle. Pins are cloned from one template in the order of dates_, and selectedPin_ is an index
 * into them, empty while nothing is chosen. A tap blocks touches, hides the other pins, then moves
 * the map and passes the date's id to onChosen_; touches come back once the move is over.
 * Notifications from the mood panel either put the map back as it was or close the menu.
 */
#include "custom_dates/ui/ChooseCustomDateMenu.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/hud/MainLayer.h"
#include "Base/server/QRSTime.h"
#include "avatar/pictures/AvatarCreator.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/model/CustomDateProfile.h"
#include "custom_dates/model/CustomDatesState.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/state/UIGameState.h"
#include "story/meters/LoveMeterHandler.h"

using namespace engine;

namespace {

constexpr std::string_view kAvatarMask = "npc_profile_avatar_mask_default.webp";
constexpr float kTextFade = 0.2f;
constexpr float kPinChoiceDelay = 0.3f;
constexpr float kMapMove = 0.25f;
constexpr float kResetTouchDelay = 0.35f;
constexpr float kLoveMeterMargin = 5;

}  // namespace

ChooseCustomDateMenu* ChooseCustomDateMenu::create(OnChosen onChosen) {
    return createObjectFunction<ChooseCustomDateMenu>(std::move(onChosen));
}

bool ChooseCustomDateMenu::init(OnChosen onChosen) {
    if (!initScreen("ChooseCustomDateMenu.plist", {.size = MainLayer::popupWithoutFooterSize()})) return false;
    onChosen_ = std::move(onChosen);
    dates_ = CustomDateController::get().getDateProfiles();
    mapStart_ = node("mapNode").getPosition();
    // Half the map's starting height: a start at y 400 gives 200.
    unlockedDateOffset_ = mapStart_.y / 2;
    addObserver("pickMoodMenuEnter", [this] { hideNPCText(); });
    addObserver("dateTransitionEnterFinished", [this] { exitMenu(); });
    addObserver("pickMoodMenuClosedEarly", [this] { resetMenu(); });
    addObserver(kNotificationCustomDateFeatureEnded, [this] { exitMenu(); });
    setAppearance();

    // A date remembered from before puts the menu straight into its chosen state, without
    // animation and without calling onChosen_. This must follow setAppearance, since the index is
    // looked up among the pins built there.
    const std::optional<int> chosen = UIGameState::get().customDatesDateId;
    if (!chosen) return true;
    selectedPin_ = getSelectedPinIndex(*chosen);
    centerMapToSelectedPin(/*animated=*/false, kMapMove);
    node("npcTextNode").setOpacity(0);
    hideUnselectedDatePins(/*animated=*/false);
    return true;
}

Handler ChooseCustomDateMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"datePinClicked", &ChooseCustomDateMenu::datePinClicked}});
}

void ChooseCustomDateMenu::setAppearance() {
    setNPCAvatarAppearance();
    setDatePinsAppearance();
    rootNode().setPositionY(IosFunctions::getMaxSafeAreaMargin() / 2);
}

void ChooseCustomDateMenu::setNPCAvatarAppearance() {
    const std::optional<int> npcId = CustomDatesState::get().activeNPCId;
    const NPCProfile* npc = npcId ? GameProfile::get().getNPCWithId(*npcId) : nullptr;
    if (!npc) return;
    Node& holder = node("avatarPlaceholder");
    if (Sprite* avatar = AvatarCreator::getNPCAvatar(*npc, kAvatarMask)) {
        // The avatar is fitted by width: one of 400 in a holder of 200 gets scale 0.5. Its height
        // follows in proportion.
        avatar->setScale(holder.getContentSize().width / avatar->getContentSize().width);
        avatar->setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
        holder.addChild(avatar);
    }
    if (const NPCState* state = NPCState::get(*npcId, /*includeUnmatched=*/true)) {
        LoveMeterHandler::setChatProgress(*state, node<Sprite>("loveStatusIcon"),
                                          node<ProgressTimer>("loveMeterProgress"), kLoveMeterMargin);
    }
}

float ChooseCustomDateMenu::getDateUnlockProgress(const CustomDateProfile& date) {
    // A threshold of nothing asks for nothing.
    if (date.lovePointsThreshold <= 0) return 100;
    // 30 points against a threshold of 120 give 25; 150 points give 125, which the clamp brings
    // down to 100. The cast comes first, so that the division keeps its fraction.
    const float progress = static_cast<float>(CustomDateController::get().getLovePointsCollected()) * 100 /
                           static_cast<float>(date.lovePointsThreshold);
    return std::clamp(progress, 0.f, 100.f);
}

void ChooseCustomDateMenu::setDatePinsAppearance() {
    const bool bought = CustomDateController::get().isOfferBoughtForCurrentEvent();
    Node& pins = node("datePinMenu");
    const Size area = pins.getBoundingBox().size;
    for (const CustomDateProfile* date : dates_) {
        // Buying the offer opens every date of the event, whatever the love points say.
        const float progress = bought ? 100 : getDateUnlockProgress(*date);
        const bool active = progress >= 100;
        // The fill and the icon are set on the template before it is cloned, so each clone starts
        // with the values of its own date.
        if (!active) node<ProgressTimer>("datePinFill").setPercentage(progress);
        node<Sprite>("datePinIcon").setTexture(date->pinIcon);

        auto& pin = static_cast<MenuItem&>(detachAndClone("datePin"));
        setDatePinActive(pin, active);
        pin.setVisible(true);
        // The tag carries the date's id; datePinClicked and getSelectedPinIndex read it back.
        pin.setTag(date->profileId);
        pin.setName("datePin_" + std::to_string(date->profileId));
        // Profile positions count from the centre of the pin area: in an area 600 wide, a
        // positionX of 50 lands at 300 plus the scaled 50.
        pin.setPosition(Vec2(area.width / 2, area.height / 2) +
                        scaled(Vec2(static_cast<float>(date->positionX), static_cast<float>(date->positionY))));
        pins.addChild(&pin);
        pins_.push_back(&pin);
    }
    node("datePin").setVisible(false);
}

void ChooseCustomDateMenu::setDatePinActive(Node& pin, bool active) {
    if (Node* on = pin.getChildByName("activeNode")) on->setVisible(active);
    if (Node* off = pin.getChildByName("inactiveNode")) off->setVisible(!active);
}

void ChooseCustomDateMenu::datePinClicked(MenuItem& pin) {
    // Touches stay off through the pause of 0.3 seconds and the map's move of 0.25, so no second
    // pin can be tapped meanwhile. The animated call to centerMapToSelectedPin turns them on
    // again.
    setTouchEnabledOnScreen(false);
    const int dateId = pin.getTag();
    hideNPCText();
    if (const auto index = getSelectedPinIndex(dateId)) selectedPin_ = index;
    hideUnselectedDatePins(/*animated=*/true);
    runAction(sequence(delay(kPinChoiceDelay), call([this, dateId] {
                           centerMapToSelectedPin(/*animated=*/true, kMapMove);
                           if (onChosen_) onChosen_(dateId);
                       })));
}

void ChooseCustomDateMenu::hideNPCText() {
    node("npcTextNode").runAction(fadeOut(kTextFade));
}

void ChooseCustomDateMenu::resetMenu() {
    setTouchEnabledOnScreen(false);
    node("npcTextNode").runAction(fadeIn(kTextFade));
    for (std::size_t index = 0; index < pins_.size(); ++index) {
        // The chosen pin was never hidden, so it needs no entrance. The loop has to run before
        // selectedPin_ is cleared below.
        if (selectedPin_ && index == *selectedPin_) continue;
        // Pins hidden without animation were left at scale 0.
        pins_[index]->setScale(1);
        AnimationController::animateAppearWithBounce(*pins_[index], 0.1f, 0.15f, 0);
    }
    UIGameState::get().customDatesDateId.reset();
    selectedPin_.reset();
    // With no pin selected any more the target is mapStart_. Touches return after 0.35 seconds,
    // 0.1 after the map has stopped.
    centerMapToSelectedPin(/*animated=*/true, kResetTouchDelay);
}

std::optional<std::size_t> ChooseCustomDateMenu::getSelectedPinIndex(int dateId) const {
    const auto found = std::ranges::find(pins_, dateId, &MenuItem::getTag);
    if (found == pins_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - pins_.begin());
}

void ChooseCustomDateMenu::hideUnselectedDatePins(bool animated) {
    if (!selectedPin_) return;
    for (std::size_t index = 0; index < pins_.size(); ++index) {
        MenuItem& pin = *pins_[index];
        // The chosen pin stays; it only gets a press bounce when the change is animated.
        if (index == *selectedPin_) {
            if (animated) pin.runAction(AnimationController::getPressBounceAnimation(pin, pin, 0.2f, 0.1f, 0.3f));
        } else if (animated) {
            AnimationController::animateDisappearWithBounce(pin, 0.1f, 0.3f, 0);
        } else {
            pin.setScale(0);
        }
    }
}

Vec2 ChooseCustomDateMenu::getSelectedPinMiddlePosition() const {
    if (!selectedPin_) return mapStart_;
    const MenuItem& pin = *pins_[*selectedPin_];
    // Half the pin's height is added to its position, so the map centres on its middle and not on
    // its foot.
    return pin.getPosition() + Vec2(0, pin.getContentSize().height / 2);
}

void ChooseCustomDateMenu::centerMapToSelectedPin(bool animated, float touchDelay) {
    Vec2 target = mapStart_;
    if (selectedPin_) {
        const bool locked =
            CustomDateController::get().isDateLocked(pins_[*selectedPin_]->getTag(), QRSTime::currentTimeServer());
        // The map moves against the pin's distance from the start. With the start at (300, 400)
        // and the pin's middle at (350, 460), the target is (250, 340), which is 50 and 60 back.
        // If the date isn't locked, the 200 of unlockedDateOffset_ raises y to 540.
        target = mapStart_ * 2 - getSelectedPinMiddlePosition();
        if (!locked) target.y += unlockedDateOffset_;
    }
    Node& map = node("mapNode");
    // The direct placement leaves the touch state alone and has no use for touchDelay.
    if (!animated) return map.setPosition(target);
    map.runAction(moveTo(kMapMove, target));
    runAction(sequence(delay(touchDelay), call([this] { setTouchEnabledOnScreen(true); })));
}
