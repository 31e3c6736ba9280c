#include "minigames/fan_gifts/game/FanGiftsFailMenu.h"

#include <cmath>

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/game/FanGiftsFailPopup.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;

namespace {

/// The whole opening is timed in beats of a third of a second.
constexpr float kBeat = 0.333f;
constexpr float kRowHeight = 180;
constexpr float kBubbleBase = 220;
/// How far below the bubble's top its fixed heading hangs.
constexpr float kHeadingDepth = 36;
constexpr float kCardWidth = 140;
constexpr int kPerRow = 4;
/// How far the lost card's middle sits below the top of the bubble, in card heights.
constexpr float kCardSunk = 0.35f;

}  // namespace

FanGiftsFailMenu* FanGiftsFailMenu::create(Choices choices) {
    return createObjectFunction<FanGiftsFailMenu>(std::move(choices));
}

bool FanGiftsFailMenu::init(Choices choices) {
    // It lies on the card game, which is drawn for the full-screen height, and covers it.
    const float multiplier = QELDeviceInfo::getMultiplierForOrvaEditorFullScreenHeight();
    if (!QELLayer::init("FanGiftsFailMenu.plist", false, Director::get().getWinSize() / multiplier)) return false;
    continuePrice = FanGiftsController::get().getContinuePrice();
    continueCallback = std::move(choices.onContinue);
    giveUpCallback = std::move(choices.onGiveUp);
    cardSprite = choices.card;
    addChild(&rootNode());
    setAppearance();
    node("failCard").setRotation(choices.rotation);
    return true;
}

Handler FanGiftsFailMenu::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"payBtnClicked", &FanGiftsFailMenu::payButtonClicked},
                   {"giveUpBtnClicked", &FanGiftsFailMenu::giveUpButtonClicked}},
                  &FanGiftsFailMenu::exitMenu);
}

void FanGiftsFailMenu::setAppearance() {
    isPopup = true;
    adjustTextWithIconAndAmount(node<Label>("continueLabel"), node("gemsIcon"), node<Label>("gemsLabel"), continuePrice,
                                node("continueHolderNode").getContentSize().width);
    std::vector<RewardData> shown;
    if (const FanGiftsGameState* game = FanGiftsController::get().getActiveGame()) shown = game->rewards;
    std::erase_if(shown, [](const RewardData& reward) { return reward.type == RewardType::JackpotCard; });
    const int count = static_cast<int>(shown.size());
    Node& bubble = node("bubbleBackground");
    // In the layout's units, as the cards' places are: a row of cards is 180 units high on every phone, and a bubble
    // measured in the screen's own would leave a larger phone's rows hanging below it.
    const float units = QELDeviceInfo::getDeviceScale();
    const float height = (std::ceil(static_cast<float>(count) / kPerRow) * kRowHeight + kBubbleBase) * units;
    setContentHeight(bubble, height);
    // The white ground is a picture, which a dense screen scales as a whole: its height is the bubble's before that.
    Node& ground = node("bubbleGround");
    setContentHeight(ground, height / ground.getScaleY());
    node("fixedContent").setPositionY(height - kHeadingDepth * units);
    node("rewardsHolder").setPositionY(height - kBubbleBase * units);
    Node& placeholder = node("failCardSpritePlaceholder");
    // Its parent stands where the bubble does, which grows upwards from its bottom: the card sits over the top edge.
    placeholder.setPositionY(height * bubble.getScale() - kCardSunk * placeholder.getBoundingBox().size.height);
    for (int index = 0; index < count; ++index) addRewardCard(index, shown[index]);
    addEmptyPlaces(count);
    Node& holder = node("rewardsHolder");
    bubbleScale = bubble.getScale();
    rewardsHolderScale = holder.getScale();
    bubble.setScale(0);
    holder.setScale(0);
    node("menuHolder").setOpacity(0);
}

void FanGiftsFailMenu::addRewardCard(int index, const RewardData& reward) {
    const float device = QELDeviceInfo::getDeviceScale();
    Node& icon = node("iconNode");
    icon.removeAllChildren();
    if (Sprite* picture = Sprite::create(RewardHelper::getFanGiftIconName(reward.type))) {
        picture->setScale(device);
        picture->setPosition(icon.getContentSize().width / 2, icon.getContentSize().height / 2);
        icon.addChild(picture);
    }
    const LocalizedText text =
        LocalizedText::createAndTranslate(RewardHelper::getUncolectedRewardAmountStringByType(reward));
    setLabel("cardLabel", text);
    setLabel("cardLabel_shadow", text);
    if (const std::string front = RewardHelper::getFrontCardName(reward.type); !front.empty()) {
        if (auto* face = findNode<Sprite>("cardFront")) face->setTexture(front);
    }
    placeInRow(detachAndClone("card"), index);
}

/// The places that the last row leaves free show empty, so that a short row reads as a row of four and not as a card
/// lost in the bubble.
void FanGiftsFailMenu::addEmptyPlaces(int rewards) {
    if (!findNode("emptyPlace")) return;
    const int places = (rewards + kPerRow - 1) / kPerRow * kPerRow;
    for (int index = rewards; index < places; ++index) placeInRow(detachAndClone("emptyPlace"), index);
}

void FanGiftsFailMenu::placeInRow(Node& card, int index) {
    const float device = QELDeviceInfo::getDeviceScale();
    Node& holder = node("rewardsHolder");
    card.setAnchorPoint({0, 1});
    card.setPosition(static_cast<float>(index % kPerRow) * kCardWidth * device,
                     holder.getContentSize().height - static_cast<float>(index / kPerRow) * kRowHeight * device);
    card.setVisible(true);
    holder.addChild(&card);
}

void FanGiftsFailMenu::onEnter() {
    QELLayer::onEnter();
    Node& failCard = node("failCard");
    if (cardSprite && cardSprite->getParent()) {
        const float cardHeight = failCard.getContentSize().height;
        if (cardHeight > 0) {
            failCard.setScale(cardSprite->getContentSize().height * cardSprite->getWorldScale().y /
                              (cardHeight * failCard.getWorldScale().y / failCard.getScale()));
        }
        failCard.setPosition(failCard.getParent()->convertToNodeSpace(cardSprite->getWorldPosition()));
    }
    setTouchEnabledOnScreen(false);
    runAction(sequence(delay(4.6f * kBeat), call([this] { setTouchEnabledOnScreen(true); })));

    Node& placeholder = node("failCardSpritePlaceholder");
    const float width = failCard.getContentSize().width;
    const float targetScale = width > 0 ? placeholder.getContentSize().width * placeholder.getWorldScale().x /
                                              (width * failCard.getWorldScale().x / failCard.getScale())
                                        : failCard.getScale();
    const Vec2 target = failCard.getParent()->convertToNodeSpace(placeholder.getWorldPosition());
    const float flight = 1.1f * kBeat;
    failCard.runAction(sequence(delay(1.4f * kBeat),
                                together(easeInOut(scaleTo(flight, targetScale), 2),
                                         AnimationController::getMoveBezier(flight, failCard.getPosition(), target),
                                         easeInOut(rotateTo(flight, placeholder.getRotation()), 2)),
                                call([this] { animateMenu(); })));

    Node& trickster = node("tricksterSprite");
    const Vec2 home = trickster.getPosition();
    trickster.setPositionX(-trickster.getBoundingBox().size.width);
    trickster.runAction(easeInOut(moveTo(1.3f * kBeat, home), 1));
    addObserver(kNotificationFanGiftsPaidToContinue, &FanGiftsFailMenu::exitMenu);
}

void FanGiftsFailMenu::animateMenu() {
    Node& bubble = node("bubbleBackground");
    bubble.runAction(
        sequence(easeInOut(scaleTo(0.2331f, bubbleScale * 1.1f), 2), easeInOut(scaleTo(0.1665f, bubbleScale), 2)));
    Node& holder = node("rewardsHolder");
    holder.runAction(sequence(delay(0.3996f), easeInOut(scaleTo(0.1998f, rewardsHolderScale * 1.1f), 2),
                              easeInOut(scaleTo(0.1665f, rewardsHolderScale), 2)));
    node("menuHolder").runAction(sequence(delay(0.3996f), fadeIn(0.2997f)));
    Node& pay = node("payButton");
    const float sx = pay.getScaleX();
    const float sy = pay.getScaleY();
    pay.runAction(repeatForever(sequence(delay(1.3986f), easeInOut(scaleTo(0.1665f, 1.1f * sx, 1.1f * sy), 2),
                                         easeInOut(scaleTo(0.1665f, 0.95f * sx, 0.95f * sy), 2),
                                         easeInOut(scaleTo(0.1332f, sx, sy), 2))));
}

void FanGiftsFailMenu::payButtonClicked() {
    if (continueCallback) continueCallback();
}

void FanGiftsFailMenu::giveUpButtonClicked() {
    // The popup waits in the queue and may outlive this menu, so it holds the callbacks themselves.
    auto* popup = FanGiftsFailPopup::create(continuePrice, continueCallback, giveUpCallback);
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
}
