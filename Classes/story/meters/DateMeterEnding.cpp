// The end of a date as the meter itself plays it: the verdict, the wait for the love letter, and the celebration.

#include "Base/animation/AnimationController.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "store/shop/RedesignedGemsInAppMenu.h"
#include "story/meters/DateMeterController.h"
#include "story/meters/DateMeterMenu.h"
#include "story/meters/LoveMeterHandler.h"

using namespace engine;

namespace {

constexpr std::string_view SPARKLES_MASK = "date_meter_front_mask.webp";
constexpr std::string_view NEW_COLLECT_PARTICLE_SPARKLES = "fill_sparcles.plist";
constexpr std::string_view NEW_COLLECT_PARTICLE_HEARTS = "letter_hearts.plist";

// As long as the slide in `movePositionY`, so the reward bar appears when the meter has come to
// rest.
constexpr float kRiseDuration = 0.2f;
constexpr float kLoveMeterMargin = 3;
// The avatar's part in the celebration, which lasts for all three.
constexpr float kAvatarArrival = 0.36666667f;
// Also the time given to the star burst over the love status icon.
constexpr float kAvatarStay = 2.25f;
constexpr float kAvatarFlight = 0.5f;

}  // namespace

// Starts the ending and returns at once. The callback is kept until `celebrate`, which is reached
// through the notifications that `addObservers` ties to `onEndDateExit`. From here on
// `endDateMode_` makes each handled change of points update the reward bar too.
void DateMeterMenu::animateEndDate(Callback callback) {
    addObserver(kNotificationInAppOnEnter, &DateMeterMenu::decreaseZOrder);
    addObserver(kNotificationInAppOnExit, &DateMeterMenu::increaseZOrder);
    endDateCallback_ = std::move(callback);
    endDateMode_ = true;
    // Must be set before the points next change: it cuts the gauge's run from 10 seconds to 10 /
    // 20 = 0.5.
    speedFactor_ = kEndDateSpeed;
    showRewardPercent();

    // `movePositionY` stops every action on this menu, so the sequence below has to start after
    // it. The other way round it would be cancelled and the reward bar would not appear.
    movePositionY(node("endDateTextNode").getContentSize().height);
    runAction(sequence(delay(kRiseDuration), call([this] {
                           Node& reward = node("dateRewardProgressNode");
                           reward.setVisible(true);
                           AnimationController::animateAppearWithBounce(reward, 0.1f, 0.15f);
                           updateLabels();
                           animateText();
                       })));
}

void DateMeterMenu::animateText() {
    node("endDateTextNode").setVisible(true);
    AnimationController::animateMoveFromBelowScreen(node("endDateTextNode"), kRiseDuration);
}

void DateMeterMenu::newEndDateProgressUpdate() {
    addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    animateRewardPercent();
    if (letterBought_) animateRays();
    updateLabels();
}

// Once the letter is bought, the gift text replaces the verdict. Otherwise the verdict is that of
// the missed stage, or the full meter's text for a perfect date.
void DateMeterMenu::updateLabels() {
    node("giftText").setVisible(letterBought_);
    node("endDateText").setVisible(!letterBought_);
    if (letterBought_) return;

    const auto& meter = DateMeterController::get();
    const auto missed = meter.getMissedStage(getDatePoints());
    auto verdict = LocalizedText::createAndTranslate(missed ? missed->newText
                                                            : stringForKey(meter.getParameters(), "fullMeterTextNew"));
    // The menu can be made without an NPC, and the verdict is then shown as translated.
    if (npcState_) npcState_->npcProfile->replaceShortAndFullName(verdict);
    setLabel("endDateText", verdict);
}

void DateMeterMenu::animateRays() {
    Node& rays = node("rays");
    rays.setVisible(true);
    rays.setOpacity(0);
    rays.runAction(sequence(fadeIn(0.26666668f), delay(3.3333335f), fadeOut(0.033333335f), hide()));
}

// Reached when the date is perfect or the letter is turned down. Without a bought letter the
// celebration starts at once; with one, the gauge first runs up to the new points.
void DateMeterMenu::onEndDateExit() {
    setTouchEnabledOnScreen(false);
    if (!letterBought_) return celebrate();
    // Has to precede the call below, since `onDatePointsChanged` returns early for a bought letter
    // until this is set.
    exitingAfterLetter_ = true;
    onDatePointsChanged();
    // Waits out the gauge's run, 0.5 seconds at the end-of-date speed, so the celebration opens on
    // a gauge that has arrived.
    runAction(sequence(delay(getPointsDuration()), call([this] { celebrate(); })));
}

// Starts the sparkles, hearts and avatar together, then calls back when the avatar, the last to
// finish its course, has landed.
void DateMeterMenu::celebrate() {
    decreaseZOrder();
    animateSparkles();
    animateBigCollectHearts();
    animateAvatar();
    if (!endDateCallback_) return;
    // The sum of the avatar's three phases, about 3.12 seconds, so a change to one of them moves
    // the callback with it.
    runAction(sequence(delay(kAvatarArrival + kAvatarStay + kAvatarFlight), call([this] {
                           setTouchEnabledOnScreen(true);
                           endDateCallback_();
                       })));
}

// Nests two clips: the outer one, inverted, keeps the sparkles off the shape of the mask picture,
// and the inner one keeps them within its box. If the picture or the particles fail to load,
// nothing is added and the rest of the celebration goes on.
void DateMeterMenu::animateSparkles() {
    Node& holder = node("endDateParticleNode");
    Sprite* mask = Sprite::create(SPARKLES_MASK);
    ParticleSystem* sparkles = ParticleSystem::create(NEW_COLLECT_PARTICLE_SPARKLES);
    if (!mask || !sparkles) return;
    const Size room = holder.getContentSize();
    mask->setPosition(room.at(anchor::kCenter));
    // Makes the mask as wide as the holder: 600 over a picture of 300 gives a scale of 2. The
    // bounding box is read after this because it includes the scale, and both clips take their
    // size from it.
    mask->setScale(room.width / mask->getContentSize().width);
    const Size size = mask->getBoundingBox().size;

    auto* outsideMask = ClippingNode::create(mask);
    outsideMask->setInverted(true);
    outsideMask->setAlphaThreshold(0);
    outsideMask->setAnchorPoint(anchor::kBottom);
    outsideMask->setPositionX(room.width / 2);
    auto* insideBox = ClippingRectangleNode::create({{}, size});
    for (Node* clip : std::initializer_list<Node*>{outsideMask, insideBox}) {
        clip->setContentSize(size);
        clip->setCascadeOpacityEnabled(true);
    }
    sparkles->setPositionType(ParticleSystem::PositionType::Grouped);
    sparkles->setPositionX(size.width / 2);

    holder.addChild(outsideMask);
    outsideMask->addChild(insideBox);
    insideBox->addChild(sparkles);
}

// The hearts are not removed when they finish; `onExit` clears them from `endDateParticleNode`
// together with the sparkles.
void DateMeterMenu::animateBigCollectHearts() {
    if (auto* hearts = AnimationController::animateParticles(node("endDateParticleNode"), NEW_COLLECT_PARTICLE_HEARTS,
                                                             /*removeWhenFinished=*/false)) {
        hearts->setAnchorPoint(anchor::kBottom);
        hearts->setScale(0.4f);
    }
}

void DateMeterMenu::animateAvatar() {
    if (npcState_) setUpAvatar();
    Node& avatar = node("avatarAndLoveInfo");
    avatar.setVisible(true);
    avatar.setScale(1);
    AnimationController::animateAppearWithBounce(avatar, 0.1f, 0.26666668f);

    const auto previewLove = [this] {
        // The handler exists only once `setUpAvatar` has run, which takes an NPC. The fraction of
        // the points is dropped.
        if (loveMeterHandler_) loveMeterHandler_->onLovePointsChanged(static_cast<int>(getDatePoints()));
        AnimationController::animateParticles(node("loveStatusIcon"), "status_star_burst.plist",
                                              /*removeWhenFinished=*/true, kAvatarStay);
    };
    runAction(
        sequence(delay(kAvatarArrival), call(previewLove), delay(kAvatarStay), call([this] { flyAvatarToHeader(); })));
}

// Needs `npcState_`, which the caller checks. It can run again: the picture and the handler are
// made once, while the NPC is handed over each time.
void DateMeterMenu::setUpAvatar() {
    Node& placeholder = node("avatarPlaceholder");
    if (placeholder.getChildrenCount() == 0) {
        Node* picture = AvatarCreator::getNPCAvatar(*npcState_->npcProfile, "header_center_avatar_mask.webp", false);
        picture->setScale(placeholder.getContentSize().width / picture->getContentSize().width);
        picture->setPosition(placeholder.getContentSize().at(anchor::kCenter));
        placeholder.addChild(picture);
    }
    if (!loveMeterHandler_) {
        loveMeterHandler_ = LoveMeterHandler::create(*this, kLoveMeterMargin, LoveMeterHandler::Location::NPCProfile);
    }
    loveMeterHandler_->setNPC(npcState_);
}

void DateMeterMenu::flyAvatarToHeader() {
    Node& avatar = node("avatarAndLoveInfo");
    // `moveTo` works in the coordinates of the avatar's parent, so the header's world position is
    // converted into them.
    const Vec2 place = avatar.getParent()->convertToNodeSpace(HudHeader::get().getAvatarWorldPosition());
    // `scaleBy` multiplies the present scale, which `animateAvatar` set to 1, so the avatar lands
    // at the header's size: a width of 60 against 150 gives 0.4.
    const float shrink = HudHeader::getAvatarContentSize().width / avatar.getContentSize().width;
    avatar.runAction(easeInOut(together(scaleBy(kAvatarFlight, shrink), moveTo(kAvatarFlight, place)), 2));
}
