/*
 * Draws a contestant's points on a bar cut into intimacy levels and plays the change when points
 * are gained. Everything rests on thresholds_, the running sums of the levels' points, built once
 * in init: they give the bar's full value, the places of the pins and the level that a total has
 * reached. Entering the layer reads the current total from the controller and sets bar and pins at
 * once. A gain is then played as one timed chain: label, bar, pin if a level is passed, and fade.
 */
#include "dating_show/reader/DatingShowLoveMeter.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/ShaderEffects.h"
#include "Base/util/NumberHelpers.h"
#include "avatar/looks/CharacterProfile.h"
#include "dating_show/DatingShowArt.h"
#include "dating_show/DatingShowController.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "story/meters/LoveMeterProfile.h"

using namespace engine;

namespace {

constexpr float kFade = 0.5f;
constexpr float kFill = 0.3f;
constexpr float kLinger = 0.9f;
/// Layout points, whatever the device.
constexpr float kLabelTravel = 77;
constexpr float kLabelDuration = 0.92f;
constexpr float kPinPop = 1.47f;
constexpr float kIconPop = 1.14f;
constexpr float kPinStep = 0.24f;
/// The bar's rounded ends leave this much of its width unfilled.
constexpr float kBarEnds = 4;

}  // namespace

// A level's pin

DatingShowIntimacyPin::DatingShowIntimacyPin(Sprite& pinSprite, Node& holder, std::string_view iconName)
    : pin(&pinSprite), iconHolder(&holder), icon(Sprite::create(iconName)) {
    // Without its art a pin works on with no icon, so the other methods test icon before they use
    // it.
    if (!icon) return;
    const Size size = holder.getContentSize();
    icon->setPosition({size.width / 2, size.height / 2});
    // Fits the icon to the holder's width; the test keeps an icon of zero width out of the
    // division.
    if (icon->getContentSize().width > 0) icon->setScale(size.width / icon->getContentSize().width);
    holder.addChild(icon);
}

void DatingShowIntimacyPin::setAppearance(bool locked) {
    pin->setScale(1);
    if (icon) toggleGrayscaleShader(*icon, locked);
}

void DatingShowIntimacyPin::animatePinUnlock() {
    // Takes 0.24 + 0.48 + 0.24 = 0.96 seconds, which kUnlockDuration must match because the meter
    // waits that long before it lingers and fades.
    pin->runAction(sequence(scaleTo(kPinStep, kPinPop), delay(2 * kPinStep), scaleTo(kPinStep, 1)));
    if (!icon) return;
    const float scale = icon->getScale();
    // The callback captures the sprite and not this, because animateLovePointsCollect calls the
    // method on a copy held inside another action, which may be gone first.
    Sprite* shown = icon;
    // The icon waits until the pin is at its largest, gains its colour at 0.48 seconds, when it is
    // largest itself, and is back at its own scale at 0.72.
    icon->runAction(sequence(delay(kPinStep), scaleTo(kPinStep, scale * kIconPop),
                             call([shown] { toggleGrayscaleShader(*shown, false); }), scaleTo(kPinStep, scale)));
}

// The meter

DatingShowLoveMeter* DatingShowLoveMeter::create(int loveMeterId, int characterId) {
    return createObjectFunction<DatingShowLoveMeter>(loveMeterId, characterId);
}

bool DatingShowLoveMeter::init(int loveMeterId, int character) {
    loveMeter_ = GameProfile::get().getProfile(loveMeterId, tables::kLoveMeters);
    // The profile is tested first because the thresholds and pins below read it without another
    // check.
    if (!loveMeter_ || !initScreen("DatingShowLoveMeter.plist")) return false;
    acceptTouches = false;
    characterId = character;
    setCascadeOpacityEnabled(true);
    // Remembered from the layout because each gain moves the label away from this height.
    amountLabelBaseY_ = node("lovePointsAmountLabel").getPositionY();
    // Must come before setAppearance, whose pins are placed by the thresholds.
    thresholds_ = calculateIntimacyLevelThresholds();
    setAppearance();
    return true;
}

int DatingShowLoveMeter::levelCount() const {
    return static_cast<int>(loveMeter_->intimacyLevels.size());
}

std::vector<int> DatingShowLoveMeter::calculateIntimacyLevelThresholds() const {
    // Levels worth 10, 20 and 30 points give {0, 10, 30, 60}: entry n is where level n begins, and
    // the last is the full bar. The leading 0 keeps the list from being empty, which fullBar
    // relies on.
    std::vector<int> thresholds{0};
    for (const IntimacyLevel& level : loveMeter_->intimacyLevels)
        thresholds.push_back(thresholds.back() + level.maxPoints);
    return thresholds;
}

int DatingShowLoveMeter::thresholdsReached(int total) const {
    // Counts the thresholds at or below the total, the 0 included. With {0, 10, 30, 60}, 9 points
    // give 1, 10 give 2 and 60 give 4; a negative total gives 0.
    return static_cast<int>(std::ranges::upper_bound(thresholds_, total) - thresholds_.begin());
}

int DatingShowLoveMeter::getIntimacyLevelIndexFromLovePoints(int points) const {
    // The count is one more than the level's index, so 10 points give level 1; the floor of 0 puts
    // a negative total in the first level.
    return std::max(thresholdsReached(points) - 1, 0);
}

void DatingShowLoveMeter::setAppearance() {
    if (const CharacterProfile* character = GameProfile::get().getCharacterWithId(characterId))
        setLabel("nameLabel", character->name);
    addContestantPortrait(node("npcAvatarNode"), characterId);
    setPins();
}

void DatingShowLoveMeter::setPins() {
    Node& bar = node("loveMeterProgress");
    const float width = bar.getContentSize().width - kBarEnds;
    const float pinScale = node("intimacyPin").getScale();
    // At least 1, so that a meter whose levels hold no points does not divide by zero.
    const float full = static_cast<float>(std::max(fullBar(), 1));
    // Level 0 is held from the start and gets no pin, so the pin of a level is at pins_[level -
    // 1].
    for (int level = 1; level < levelCount(); ++level) {
        // The pin's nodes are looked up before detachAndClone below, so they belong to the pin of
        // this round.
        pins_.emplace_back(node<Sprite>("intimacyPin"), node("intimacyIconHolder"),
                           loveMeter_->intimacyLevels[static_cast<std::size_t>(level)].iconName);
        Node& line = detachAndClone("thresholdLine");
        Node& pin = detachAndClone("intimacyPin");
        const auto at = [&](float points) { return width * points / full; };
        // The line marks where the level begins and the pin sits in the middle of its stretch.
        // With {0, 10, 30, 60}, level 1 has its line at 10/60 of the width and its pin at 20/60.
        line.setPositionX(at(static_cast<float>(thresholds_[static_cast<std::size_t>(level)])));
        pin.setPositionX(at(static_cast<float>(thresholds_[static_cast<std::size_t>(level)] +
                                               thresholds_[static_cast<std::size_t>(level) + 1]) /
                            2));
        pin.setScale(pinScale);
        bar.addChild(&line);
        bar.addChild(&pin);
    }
    // Hides the line and pin still found under these names once the loop is done.
    node("thresholdLine").setVisible(false);
    node("intimacyPin").setVisible(false);
}

void DatingShowLoveMeter::onEnter() {
    QELLayer::onEnter();
    setLoveMeterProgress();
    updatePins();
}

void DatingShowLoveMeter::setLoveMeterProgress() {
    const int total = DatingShowController::get().getLovePointsForCharacterId(characterId);
    node<ProgressTimer>("loveMeterProgress").setPercentage(toPercent(std::clamp(total, 0, fullBar()), fullBar()));
    node("lovePointsAmountLabel").setVisible(false);
}

void DatingShowLoveMeter::updatePins() {
    const int reached = thresholdsReached(DatingShowController::get().getLovePointsForCharacterId(characterId));
    // The count includes the 0 threshold, so with a count of 2 level 1 is in colour and level 2
    // stays grey.
    for (int level = 1; level < levelCount(); ++level)
        pins_[static_cast<std::size_t>(level - 1)].setAppearance(level >= reached);
}

void DatingShowLoveMeter::animateShow() {
    // Drops a fade or a pin unlock that an earlier gain still has waiting on the meter, which
    // could otherwise hide it again.
    stopAllActions();
    runAction(fadeIn(kFade));
}

void DatingShowLoveMeter::animateHide() {
    stopAllActions();
    runAction(fadeOut(kFade));
}

float DatingShowLoveMeter::animateLovePointsLabel(int points) {
    Node& label = node("lovePointsAmountLabel");
    // Only a gain has a sign of its own to add.
    setLabel("lovePointsAmountLabel", LocalizedText::createFromInteger(points, points > 0 ? "+" : ""));
    label.setOpacity(0);
    // Flies from 77 below its usual height to 77 above it, while growing, holding and shrinking in
    // 0.4 + 0.32 + 0.2 = 0.92 seconds, the same time as the move.
    label.setPositionY(amountLabelBaseY_ - kLabelTravel);
    label.setScale(0.59f);
    label.setGlobalZOrder(HudLayer::get().getHintNodeGlobalZOrder() + 1);
    label.setVisible(true);
    label.runAction(together(moveTo(kLabelDuration, {label.getPositionX(), amountLabelBaseY_ + kLabelTravel}),
                             sequence(scaleTo(0.4f, 1), delay(0.32f), scaleTo(0.2f, 0.65f)),
                             sequence(fadeIn(0.4f), delay(0.32f), fadeOut(0.2f))));
    // The caller delays the bar by this, so that it fills only after the label has gone.
    return kLabelDuration;
}

void DatingShowLoveMeter::animateLovePointsCollect(int points) {
    const int before = DatingShowController::get().getLovePointsForCharacterId(characterId);
    const float label = animateLovePointsLabel(points);
    node("loveMeterProgress")
        .runAction(
            sequence(delay(label), progressTo(kFill, toPercent(std::clamp(before + points, 0, fullBar()), fullBar()))));
    // The first threshold above the old total, or 1 for a negative total, since the first level
    // has no pin to pop.
    const int next = std::max(thresholdsReached(before), 1);
    // The last threshold is the full bar and has no pin, hence the test against the level count.
    if (next < levelCount() && thresholds_[static_cast<std::size_t>(next)] <= before + points) {
        // The moment at which the filling bar crosses the threshold. From 5 points, a gain of 10
        // passes 10 halfway: 0.92 + 5/10 * 0.3 = 1.07 seconds.
        const float passed = label + static_cast<float>(thresholds_[static_cast<std::size_t>(next)] - before) /
                                         static_cast<float>(points) * kFill;
        DatingShowIntimacyPin pin = pins_[static_cast<std::size_t>(next - 1)];
        runAction(sequence(delay(passed), call([pin]() mutable { pin.animatePinUnlock(); }),
                           delay(DatingShowIntimacyPin::kUnlockDuration + kLinger), fadeOut(kFade)));
        return;
    }
    // With no pin to pop, the meter lingers once the bar is full and then fades.
    runAction(sequence(delay(label + kFill + kLinger), fadeOut(kFade)));
}
