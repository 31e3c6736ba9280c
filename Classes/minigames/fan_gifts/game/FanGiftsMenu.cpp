/*
 * Runs the screen from the deal to the exit: a tap on a card asks the controller to open it, puts
 * the drawn rewards on the card faces and starts the animations. The controller holds the level
 * and the rewards; the screen reads them afresh at each step. A fail card is handled by onFail(),
 * whose two callbacks either turn the card back or leave the screen. Otherwise startNextLevel()
 * deals again or ends the run. The card set's prefix, the mark of a seen fail card and the saved
 * home positions carry over between these steps.
 */
#include "minigames/fan_gifts/game/FanGiftsMenu.h"

#include <cmath>

#include "Base/hud/HudLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeTree.h"
#include "Base/util/Shuffle.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/fan_gifts/QRSFanGifts.h"
#include "minigames/fan_gifts/game/FanGiftsFailMenu.h"
#include "minigames/fan_gifts/info/FanGiftsLogoPopup.h"
#include "minigames/fan_gifts/info/RewardInfoPopup.h"
#include "platform/ads/AdController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/marketing/AdPlacements.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/debug/FanGiftDebugMenu.h"
#include "settings/popups/IconGenericPopup.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;

namespace {

/// A card leans and shifts at random inside a cell of this size around its home.
constexpr float kCellWidth = 278;
constexpr float kCellHeight = 388;
constexpr float kLogoShift = 5;
constexpr float kBackgroundHeight = 600;
constexpr Color3B kOnLightFace = Color3B::hex(0x2B1740);
constexpr Color3B kOnDarkFace = Color3B::hex(0xFF5A79);

FanGiftsController& controller() {
    return FanGiftsController::get();
}

}  // namespace

std::minstd_rand& getCardTiltEngine() {
    static std::minstd_rand engine = makeSeededRandomEngine();
    return engine;
}

// Draws a whole number of steps and divides: 1 to 7 at precision 100 draws from 100 to 700, so
// 4.37 can come up and 4.375 cannot. The bounds may come in either order, since the distribution
// needs the lower one first.
float getRandomFloatWithPrecision(float min, float max, int precision) {
    const auto low = static_cast<int>(min * static_cast<float>(precision));
    const auto high = static_cast<int>(max * static_cast<float>(precision));
    std::uniform_int_distribution<int> steps(std::min(low, high), std::max(low, high));
    return static_cast<float>(steps(getCardTiltEngine())) / static_cast<float>(precision);
}

bool getRandomBool() {
    return std::bernoulli_distribution(0.5)(getCardTiltEngine());
}

FanGiftsMenu* FanGiftsMenu::create() {
    return createObjectFunction<FanGiftsMenu>();
}

bool FanGiftsMenu::init() {
    const float multiplier = QELDeviceInfo::getMultiplierForOrvaEditorFullScreenHeight();
    // The layer's size is divided by the same multiplier, so that once scaled it still fills the
    // window: at 1.25 it is laid out at 0.8 of the window's size.
    setScale(multiplier);
    if (!QELLayer::init("FanGiftsMenu.plist", false, Director::get().getWinSize() / multiplier)) return false;
    shopOpensAtOnce = true;
    shownAsPopup = true;
    addChild(&rootNode());
    initAnimationData();
    setAppearance();
    WwiseWrapper::get().startFanGifts();
    return true;
}

int FanGiftsMenu::level() const {
    const FanGiftsGameState* game = controller().getActiveGame();
    return game ? game->level : 1;
}

// The name depends on the card set now on the board: with the prefix "basic", the part "CardBack"
// and index 2 give basicCardBack_2.
Node& FanGiftsMenu::setNode(std::string_view part, int index) const {
    return node(cardSetPrefix + std::string(part) + "_%d", index);
}

void FanGiftsMenu::onExit() {
    WwiseWrapper::get().returnToMainMenu();
    QELLayer::onExit();
}

Handler FanGiftsMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"cardClicked", &FanGiftsMenu::cardClicked},
                         {"rewardBoxClicked", &FanGiftsMenu::rewardBoxClicked},
                         {"claimClicked", &FanGiftsMenu::exitMenu}});
}

void FanGiftsMenu::setAppearance() {
    isPopup = true;
    setBackgroundScale();
    setLevelNodeAppearance();
    updateJackpotAmount();
    // The homes must be read before the cards are shifted, or the random offsets would become the
    // new homes.
    saveOriginalCardsPositions();
    randomizeCardPositions();
    adjustLogo();
    pickBubbleScale = node("pickACardBubble").getScale();
}

int FanGiftsMenu::wheelLabelOpacity(int slot, bool special) {
    constexpr int kShown = 255;
    constexpr int kFaint = 35;
    constexpr int kLastSlot = 6;
    // Tested before the last slot, so a special level shows at full opacity even there.
    if (slot == 0 || special) return kShown;
    return slot == kLastSlot ? 0 : kFaint;
}

// Slot 0 holds the current level and the other six the levels after it: at level 12 the slots read
// 12 to 18 and the passed label 11. Slots beyond the last level get an empty label.
void FanGiftsMenu::setLevelNodeAppearance() {
    const FanGiftsController& fanGifts = controller();
    const int current = level();
    const int last = fanGifts.getMaxLevel();
    node("openCardNode").setVisible(false);
    setLabel("passedLevelLabel",
             current < 2 ? LocalizedText::createEmpty() : LocalizedText::createFromInteger(current - 1));
    for (int slot = 0; slot < 7; ++slot) {
        const int shown = current + slot;
        Node& label = node("levelLabel_%d", slot);
        setLabel(label.getName(),
                 shown <= last ? LocalizedText::createFromInteger(shown) : LocalizedText::createEmpty());
        const bool mega = fanGifts.isLevelMegaSpecial(shown);
        const bool special = fanGifts.isLevelSpecial(shown);
        label.setOpacity(wheelLabelOpacity(slot, mega || special));
        if (Node* highlight = findNode("megaLevelHighlight_%d", slot)) highlight->setVisible(mega);
        if (Node* highlight = findNode("specialLevelHighlight_%d", slot)) highlight->setVisible(special);
    }
    const int nextMega = fanGifts.getNextMegaSpecialLevel();
    const int nextSpecial = fanGifts.getNextSpecialLevel();
    setLabel("megaNumberLabel", LocalizedText::createFromInteger(nextMega));
    setLabel("specialNumberLabel", LocalizedText::createFromInteger(nextSpecial));
    // Only the nearer of the two goals is on show, and a tie goes to the special one. With the
    // next special level at 5 and the next mega one at 30, the mega background is hidden and moved
    // to the hidden position.
    const bool showMega = nextMega < nextSpecial;
    node("megaLevelBackground").setVisible(showMega);
    node("specialLevelBackground").setVisible(!showMega);
    node(showMega ? "specialLevelBackground" : "megaLevelBackground")
        .setPosition(node("hiddenLevelBackgroundPosition").getPosition());
}

void FanGiftsMenu::setBackgroundScale() {
    Node& background = node("modelBackground");
    const Size own = background.getContentSize();
    const Size parent = background.getParent()->getContentSize();
    // A background without a size would lead to a division by zero.
    if (own.width <= 0 || own.height <= 0) return;
    // The larger ratio is taken, so the picture covers both the wanted height and the parent's
    // width; the smaller one could leave a gap.
    background.setScale(std::max(scaled(kBackgroundHeight) / own.height, parent.width / own.width));
}

void FanGiftsMenu::updateJackpotAmount() {
    const FanGiftsGameState* game = controller().getActiveGame();
    setLabel("jackpotAmount", LocalizedText::createFromInteger(game ? game->jackpotAmount : 0, "+"));
}

void FanGiftsMenu::saveOriginalCardsPositions() {
    for (int index = 0; index < kCards; ++index) cardButtonHomes[index] = cardButton(index).getPosition();
    const float width = node("missedRewardNode").getContentSize().width;
    // The first two places are for two missed cards, at a third and two thirds of the width (100
    // and 200 of 300). The last two are the layout's own, for three cards.
    missedCardX = {width / 3, 2 * width / 3, node("missedReward_0").getPositionX(),
                   node("missedReward_1").getPositionX()};
}

void FanGiftsMenu::randomizeCardPositions() {
    for (int index = 0; index < kCards; ++index) {
        Node& button = cardButton(index);
        // onFail() hides the opened card's button; the next deal brings it back here.
        button.setVisible(true);
        // At least one degree to either side, so no card lies quite straight.
        const float tilt = getRandomFloatWithPrecision(1, 7, 100);
        button.setRotation(getRandomBool() ? tilt : -tilt);
        // The box is taken after the tilt, because a leaning card needs more room. If 28 units of
        // the cell are left over, the card moves by up to 14 either way; if none are, it stays at
        // its home.
        const Size box = button.getBoundingBox().size;
        const float slackX = scaled(kCellWidth) * button.getScaleX() - box.width;
        const float slackY = scaled(kCellHeight) * button.getScaleY() - box.height;
        const Vec2 home = cardButtonHomes[index];
        button.setPosition(slackX > 0 ? home.x + getRandomFloatWithPrecision(-slackX / 2, slackX / 2, 100) : home.x,
                           slackY > 0 ? home.y + getRandomFloatWithPrecision(-slackY / 2, slackY / 2, 100) : home.y);
    }
}

void FanGiftsMenu::adjustLogo() {
    // Meant to run once per screen: the shift is added to the logo's present position, so a second
    // call would move it further.
    if (IosFunctions::getSafeAreaTopMargin() <= 0) return;
    Node& logo = node("logo");
    logo.setPosition(logo.getPosition() + scaled(Vec2{-kLogoShift, -kLogoShift}));
}

// Choosing a card

void FanGiftsMenu::cardClicked(MenuItem& button) {
    const int index = button.getTag();
    if (index < 0 || index >= kCards) return;
    const QELLayer* top = HudLayer::get().getTopActiveObject();
    // A tap counts only while no other object is on top and the card still shows its back, so a
    // card lying open cannot be opened again.
    if ((top && top != this) || !setNode("CardBack", index).isVisible()) return;
    setTouchEnabledOnScreen(false);
    const std::array<RewardData, 4> rewards = controller().openGift(index);
    openCard(index, rewards);
    sendChoiceMadeAnalyticEvent(rewards[index]);
}

void FanGiftsMenu::sendChoiceMadeAnalyticEvent(const RewardData& reward) const {
    // openGift() has already raised the level for a good card but not for a fail card, so the
    // level the card was opened on is one lower only in the first case.
    const int openedOn = reward.type == RewardType::Fail ? level() : level() - 1;
    AnalyticsController::fanGiftsChoiceMade(reward, openedOn, FanGiftsState::get().getGamesPlayed() + 1);
}

void FanGiftsMenu::openCard(int index, const std::array<RewardData, 4>& rewards) {
    node("openCardNode").setVisible(true);
    const RewardData& chosen = rewards[index];
    const bool fail = chosen.type == RewardType::Fail;
    if (fail) {
        failCardSeen = true;
        // After a paid continue the next good card leaves only two others to show, so their places
        // are spread out now.
        adjustMissedCardsPositions();
    } else {
        const std::string front = controller().getFrontCardNameForPreviousLevel();
        int slot = 0;
        // The slots are filled without gaps from the cards not chosen. If card 1 is chosen and
        // card 3 is the fail card already seen, slot 0 gets card 0 and slot 1 gets card 2.
        for (int other = 0; other < kCards && slot < 3; ++other) {
            if (other == index || (failCardSeen && rewards[other].type == RewardType::Fail)) continue;
            auto& missed = node<Sprite>("missedReward_%d", slot);
            missed.setTexture(front);
            const float tilt = getRandomFloatWithPrecision(0, 10, 100);
            missed.setRotation(getRandomBool() ? tilt : -tilt);
            addMissedRewardDataToCard(slot, rewards[other]);
            ++slot;
        }
    }
    node("missedRewardNode").setVisible(!fail);
    addRewardDataToChosenCard(index, chosen);
    const int opened = level() - 1;
    const bool special = controller().isLevelMegaSpecial(opened) || controller().isLevelSpecial(opened);
    animateCupidAndCardsDisappear(index, fail, special);
    animateCardChosenMenuAppear(fail, special);
    animateCardOpen(chosen, index, special);
}

void FanGiftsMenu::addRewardDataToChosenCard(int index, const RewardData& reward) {
    auto& label = node<Label>("cardLabel_%d", index);
    // The absolute value makes this repeatable: the label stays mirrored when the same card is
    // opened on a later level, where flipping the sign would undo it.
    label.setScaleX(-std::abs(label.getScaleX()));
    // The fail card's face is dark, the others' are light.
    label.setColor(reward.type == RewardType::Fail ? kOnDarkFace : kOnLightFace);
    addRewardDataToCardNode(reward, node("iconNode_%d", index), label, nullptr, /*chosen=*/true);
}

void FanGiftsMenu::addRewardDataToCardNode(const RewardData& reward, Node& iconNode, Label& label, Node* failMark,
                                           bool chosen) {
    const bool fail = reward.type == RewardType::Fail;
    std::string text;
    if (fail) {
        text = "HEARTBREAK";
    } else {
        iconNode.removeAllChildren();
        if (Sprite* icon = Sprite::create(RewardHelper::getFanGiftIconName(reward.type))) {
            icon->setScale(ipadRetinaScaleFactor);
            icon->setPosition(iconNode.getContentSize().width / 2, iconNode.getContentSize().height / 2);
            iconNode.addChild(icon);
        }
        // The amount already includes the multiplier. The chosen card shows it without, so 40 at a
        // multiplier of 2 reads 20, while a missed card shows the full amount.
        const float multiplier = controller().getMultiplierForPreviousLevel(reward.type);
        text = multiplier > 1 && chosen
                   ? std::to_string(static_cast<int>(static_cast<float>(reward.amount) / multiplier))
                   : RewardHelper::getRewardAmountStringByType(reward);
    }
    if (failMark) failMark->setVisible(fail);
    label.setString(LocalizedText::createAndTranslate(text));
}

void FanGiftsMenu::addMissedRewardDataToCard(int slot, RewardData reward) {
    // For these two kinds a missed card shows the controller's own amount instead of the drawn
    // one. The parameter is a copy, so the drawn data keeps its value.
    if (reward.type == RewardType::Gems || reward.type == RewardType::ReduceTime)
        reward.amount = controller().getMissedRewardAmount(reward.type);
    addRewardDataToCardNode(reward, node("iconNodeMissed_%d", slot), node<Label>("iconLabelMissed_%d", slot),
                            &node("failMissed_%d", slot), /*chosen=*/false);
}

void FanGiftsMenu::adjustMissedCardsPositions() {
    node("missedReward_0").setPositionX(missedCardX[0]);
    node("missedReward_1").setPositionX(missedCardX[1]);
    node("missedReward_2").setVisible(false);
}

void FanGiftsMenu::resetMissedCardsPositions() {
    node("missedReward_0").setPositionX(missedCardX[2]);
    node("missedReward_1").setPositionX(missedCardX[3]);
    node("missedReward_2").setVisible(true);
}

// A fail card

void FanGiftsMenu::onFail(int index, const RewardData&) {
    setTouchEnabledOnScreen(true);
    const FanGiftsGameState* game = controller().getActiveGame();
    // The rewards and the level are copied now, because the give-up callback runs later and
    // reports them after the controller's giveUp().
    const std::vector<RewardData> rewards = game ? game->rewards : std::vector<RewardData>{};
    const int failedOn = level();
    WwiseWrapper::get().setState("mood", "suspense");
    // Nothing on the board changes until the payment has gone through. Then the card's scale,
    // place and drawing order are restored and it is flipped back. The level is not dealt again,
    // so the player picks from the cards still there.
    auto onContinued = [this, index] {
        controller().continueWithPaymentIfPossible([this, index] {
            WwiseWrapper::get().setState("mood", "default1");
            node("openCardNode").setVisible(false);
            Node& body = card(index);
            body.setScale(cardScale);
            body.setPosition(body.getParent()->getContentSize().width / 2,
                             body.getParent()->getContentSize().height / 2);
            setGlobalZOrderRecursive(&body, static_cast<float>(cardGlobalZ));
            flipCard(index, /*fail=*/true, /*reset=*/true, {});
            animateCupidEnter(false);
            node("basicCardFrontFail_%d", index).setVisible(false);
            setTouchEnabledOnScreen(true);
            backKeyAction = BackKeyAction::Close;
        });
    };
    auto onGaveUp = [this, rewards, failedOn] {
        // From the give-up until the screen has gone, nothing on it may be tapped.
        setTouchEnabledOnScreen(false);
        // Read before giveUp(), which ends the run the price belongs to.
        const int price = controller().getContinuePrice();
        controller().giveUp();
        QRSFanGifts::get().fanGiftsFailCardOpen(rewards, price, 0, failedOn);
        exitBackToEnterMenu();
        backKeyAction = BackKeyAction::Ignore;
    };
    auto* failMenu = FanGiftsFailMenu::create({.onContinue = std::move(onContinued),
                                               .onGiveUp = std::move(onGaveUp),
                                               .card = &node<Sprite>("basicCardFrontFail_%d", index),
                                               .rotation = cardButton(index).getRotation()});
    if (failMenu) addChild(failMenu, 100);
    cardButton(index).setVisible(false);
    // The back key is ignored while the fail menu is open; a paid continue sets it back to Close.
    backKeyAction = BackKeyAction::Ignore;
}

// Dealing

void FanGiftsMenu::startNextLevel() {
    EngagementCampaignsController::get().tryToShowLevelUpMenu({});
    setTouchEnabledOnScreen(true);
    node("openCardNode").setVisible(false);
    // The controller's level is already the new one, so finishing the last level shows here as a
    // number above the maximum.
    if (level() > controller().getMaxLevel()) return onMaxLevelReached();
    controller().updateIntensityLevel();
    animateLevelNodeAppearance();
    updateJackpotAmount();
    setNextLevelCardsAppearance();
    // Only after a fail are the missed cards in their two-card places, which must be undone before
    // three are shown again.
    if (failCardSeen) {
        resetMissedCardsPositions();
        failCardSeen = false;
    }
}

void FanGiftsMenu::onMaxLevelReached() {
    animateOnMaxLevelReached([this] {
        animateExit();
        WwiseWrapper::get().playUISoundEffect("fansfx_collectfinalrewards");
    });
}

void FanGiftsMenu::setNextLevelCardsAppearance() {
    const int current = level();
    // A level that counts as both special and mega special gets the special set.
    const std::string prefix = controller().isLevelSpecial(current)       ? "special"
                               : controller().isLevelMegaSpecial(current) ? "mega"
                                                                          : "basic";
    if (prefix != cardSetPrefix) {
        for (int index = 0; index < kCards; ++index) {
            setNode("Card", index).setVisible(false);
            node(prefix + "Card_%d", index).setVisible(true);
        }
        // Changed only after the loop, since setNode() needs the old prefix to find the cards to
        // hide.
        cardSetPrefix = prefix;
    }
    randomizeCardPositions();
    animateCardEnterNewLevel();
    WwiseWrapper::get().playUISoundEffect("fansfx_cardsshuffle");
}

// Leaving

void FanGiftsMenu::exitMenu() {
    // Leaving is not immediate: the claim button leads here too, and the screen goes only once the
    // popup is confirmed. With no rewards collected the question does not mention a claim.
    const FanGiftsGameState* game = controller().getActiveGame();
    const bool empty = !game || game->rewards.empty();
    auto* popup = createFanGiftsLogoPopup(
        {.text = empty ? "Are you sure you want to exit?" : "Are you sure you want to exit and claim your rewards?",
         .confirm = "Yes",
         .onConfirm =
             [this] {
                 // Set first, so the back key cannot start another exit while this one is
                 // animated.
                 backKeyAction = BackKeyAction::Ignore;
                 animateExit();
                 WwiseWrapper::get().playUISoundEffect("fansfx_collectfinalrewards");
             },
         .cancel = "No"});
    popup->swapButtons();
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
}

void FanGiftsMenu::exitBackToEnterMenu() {
    runAction(sequence(delay(0.5f), call([this] {
                           setTouchEnabledOnScreen(true);
                           AdController& ads = AdController::get();
                           // The ad needs its placement to be both enabled and available; the
                           // screen closes either way.
                           if (ads.isInterstitialEnabledForPlacement(InterstitialPlacement::FanGiftsExit) &&
                               ads.isInterstitialAvailable(InterstitialPlacement::FanGiftsExit))
                               ads.showInterstitial(InterstitialPlacement::FanGiftsExit);
                           exitMenuWithCallback({});
                       })));
}

QELLayer* FanGiftsMenu::createContextualDebugMenu() {
    return FanGiftDebugMenu::create();
}
