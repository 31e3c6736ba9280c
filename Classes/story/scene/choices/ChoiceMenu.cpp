/*
 * Dresses the buttons of a choice and carries out the pick. Each option has its nodes in the
 * layout, found by prefix, part and index; in threads a short and a long variant exist, and
 * getTextingPrefix picks and shows one. Building sets text and price, then fits the label into the
 * space left. A pick goes straight to the given callback, or through a purchase first if the
 * option still costs gems. The story callback reports the choice and only then moves the story on.
 */
#include "story/scene/choices/ChoiceMenu.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/content/Parameters.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELWidget.h"
#include "Base/layout/TextColors.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/touch/Haptics.h"
#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/text/LabelTTF.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/PlayerState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/rewards/RewardType.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/DialogueOption.h"
#include "story/engine/profiles/StoryInstructionProfileChoice.h"
#include "story/engine/profiles/StoryInstructionProfileChoiceTexting.h"
#include "story/meters/LovePointsAnimatedIcon.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// The two variants of a reply. Node names are put together from them, as in "short_label_0".
constexpr std::string_view kShort = "short_";
constexpr std::string_view kLong = "long_";

// Badges are numbered from 0, so hiding them goes through 0 to 2.
constexpr int kBadgeCount = 3;
constexpr float kBadgeOvershoot = 0.05f;
constexpr float kBadgeEntrance = 0.7f;
constexpr float kBadgeExit = 0.35f;
/// After a purchase, so that the player sees the balance drop.
constexpr float kGemsLinger = 1;
/// Between a choice's text and the price or badge beside it, in design points.
constexpr float kLabelToPill = 10;

bool holdsGift(RewardType gift) {
    return PlayerState::get().isGiftByTypeAvailable(gift);
}

// The discounted price decides, so an option discounted to nothing is picked without a purchase. A
// gift the player holds isn't looked at here.
bool mustBePaidFor(const DialogueOption& option) {
    return !option.alreadyBought && ChoiceMenu::getDiscountedGemsCost(option) != 0;
}

/// A picture of the button in its place on screen, for the quick purchase to show over its dimmed background.
Sprite* takeSnapshot(Node& button) {
    // The picture reaches a quarter of the button's size beyond it on each side. A button of 200
    // by 80 gives a picture of 300 by 120, starting 50 to the left and 20 below.
    const Rect box = button.getBoundingBox();
    RenderTexture* texture =
        button.renderToTexture(box.origin - box.size.at({0.25f, 0.25f}), box.size * 1.5f, Color4F{0, 0, 0, 0});
    Sprite* snapshot = texture ? Sprite::createWithTexture(texture->getTexture()) : nullptr;
    if (!snapshot) return nullptr;
    snapshot->setPosition(button.convertToWorldSpace(box.size.center()));
    snapshot->setScale(button.getWorldScale().x, button.getWorldScale().y);
    // A render texture holds its picture upside down, so the sprite turns it back.
    snapshot->setFlippedY(true);
    return snapshot;
}

/// A premium reply in a thread shows the love points that it brings until it is paid for.
bool wearsHeart(const DialogueOption& option) {
    // The list price counts here, not the discounted one.
    const bool paidAlready = option.alreadyBought || option.getCostGemsInt() == 0;
    return option.isPremium() && !paidAlready && option.gainLovePoints > 0;
}

void showLovePoints(Node& holder, int points) {
    // A button is built again for later options, so an icon already there gets the new number
    // instead of a second icon on top.
    if (auto* icon = holder.getChildByTag<LovePointsAnimatedIcon>(LovePointsAnimatedIcon::kTag)) {
        return icon->setLovePointsGain(points);
    }
    holder.addChild(LovePointsAnimatedIcon::create(LovePointsAnimatedIcon::Variant::PremiumChoice, points));
}

}  // namespace

// Finds the parts of one option by name. It refers to the menu without keeping it alive, so it is
// for use within a single call.
class ChoiceMenu::OptionNodes {
public:
    OptionNodes(const ChoiceMenu& menu, std::string_view prefix, int index)
        : index(index), menu_(menu), prefix_(prefix) {}

    template <class T = Node>
    T& get(std::string_view part) const {
        return menu_.node<T>(prefix_ + std::string(part) + "_%d", index);
    }
    void show(std::string_view part, bool visible) const { get(part).setVisible(visible); }

    const int index;

private:
    const ChoiceMenu& menu_;
    std::string prefix_;
};

ChoiceMenu* ChoiceMenu::create(std::string_view layoutFile) {
    return createObjectFunction<ChoiceMenu>(layoutFile);
}

bool ChoiceMenu::init(std::string_view layoutFile) {
    // A layout that didn't load makes creation fail here, before its nodes are asked for.
    if (!QELLayer::init(layoutFile) || !getQelManager()->isLoaded()) return false;
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    // The layer takes over the size and anchor of the inner menu, so placing the layer places the
    // buttons.
    setContentSize(node("choicesMenu").getContentSize());
    setAnchorPoint(node("choicesMenu").getAnchorPoint());
    attachLayout();

    // Badges and reply labels aren't part of every layout, so both lookups allow for null. A label
    // width above 0 later tells that the layout has reply variants.
    const Node* badge = findNode("specialChoiceBackground");
    specialChoiceBadgeScale_ = badge ? badge->getScale() : ipadRetinaScaleFactor;
    if (const auto* label = findNode<Label>("short_label_0")) textingLabelWidth_ = label->getDimensions().width;
    return true;
}

// The discount depends on the character being read, so the same option can have another price in
// another story.
int ChoiceMenu::getDiscountedGemsCost(const DialogueOption& option) {
    return FrenzyOfferController::getDiscountedPrice(option.getCostGemsInt(),
                                                     StoryReadingController::get().getReadingNPCId());
}

// Building

std::string ChoiceMenu::getTextingPrefix(std::string_view text, int index) {
    return getTextingPrefix(text, index, textingLabelWidth_);
}

std::string ChoiceMenu::getTextingPrefix(const DialogueOption& option, int index) {
    // Measures with the narrower width that a heart leaves. Otherwise a text could count as short
    // and then not fit beside it.
    return getTextingPrefix(option.text, index, getTextingLabelWidth(option, index));
}

// Wraps the text on a copy of the short label with open height and compares. If the short label is
// 80 high, a text of 120 takes the long variant and one of exactly 80 stays short.
std::string ChoiceMenu::getTextingPrefix(std::string_view text, int index, float width) {
    const auto& shortLabel = node<Label>("short_label_0");
    const Label* measured = cloneLabelTTF(shortLabel, DisplayText(std::string(text)), {width, 0});
    const bool isLong = measured->getBoundingBox().size.height > shortLabel.getDimensions().height;

    // This is more than a question: the chosen variant is shown and the other hidden, so call it
    // before dressing the button.
    node("long_option_%d", index).setVisible(isLong);
    node("short_option_%d", index).setVisible(!isLong);
    return std::string(isLong ? kLong : kShort);
}

float ChoiceMenu::getTextingLabelWidth(const DialogueOption& option, int index) const {
    if (!wearsHeart(option)) return textingLabelWidth_;
    // Both variants of a reply place the heart and the text alike.
    const OptionNodes nodes(*this, kShort, index);
    const Node& heart = nodes.get("lovePointsNode");
    const Node& row = nodes.get("option");
    // The heart sits in another parent, so its left edge is converted into the row's space first.
    // With the heart at 400, a scaled gap of 10 and the label starting at 30, the text gets 360.
    const float heartLeft = heart.getParent()->convertToOtherNodeSpace(row, {heart.getBoundingBox().minX(), 0}).x;
    return heartLeft - QELLayer::scaled(kLabelToPill) - nodes.get("label").getBoundingBox().minX();
}

void ChoiceMenu::buildConversationButton(int index, const DialogueOption& option, StoryEngine& story, Tap onTap,
                                         std::string_view prefix) {
    ConversationMenu& conversation = *story.getMenu();
    buildButton(index, option, /*texting=*/conversation.getType() == MenuType::TextingMenu, std::move(onTap), prefix);

    // The gems come into the header only for a premium option that still has a price, and not
    // while the in-app menu is open.
    const bool isForSale = option.isPremium() && !option.alreadyBought && option.getCostGemsInt() > 0;
    if (isForSale && !HudHeader::get().isInAppOpened()) conversation.setRightHeaderState(HeaderRightState::ShowGems);
}

void ChoiceMenu::buildButton(int index, const DialogueOption& option, bool texting, Tap onTap,
                             std::string_view prefix) {
    const OptionNodes nodes(*this, prefix, index);
    // The order matters: this sets the text and a default width, setPriceAppearance decides which
    // pill shows, and the label is fitted to that last.
    setButtonAppearance(nodes, option.text, option.isPremium(), std::move(onTap));
    if (texting) {
        nodes.get<Label>("label").setTextColor(option.isPremium() ? DEFAULT_LIGHT_TEXT_COLOR4B
                                                                  : DEFAULT_DARK_TEXT_COLOR4B);
    }
    if (option.isPremium()) setPriceAppearance(nodes, option, texting);
    if (!texting) {
        fitLabelBesidePill(nodes);
    } else if (textingLabelWidth_ > 0) {
        auto& label = nodes.get<Label>("label");
        // Replaces the full width set by setButtonAppearance, as a heart may take part of the row.
        label.setDimensions(getTextingLabelWidth(option, nodes.index), label.getDimensions().height);
    }
}

void ChoiceMenu::fitLabelBesidePill(const OptionNodes& nodes) {
    // The text takes the row up to the price or badge that shows, and keeps the same inset on both sides without one.
    auto& label = nodes.get<Label>("label");
    // The label's left edge, whatever its anchor. In a row of 600 with a left edge at 40, the text
    // ends at 560 and is 520 wide.
    const float left = label.getPositionX() - label.getAnchorPoint().x * label.getContentSize().width;
    float right = nodes.get("option").getContentSize().width - left;
    for (std::string_view pill : {"priceNode", "freeLabel", "giftedLabel"}) {
        const Node& shown = nodes.get(pill);
        // Hidden pills take no room. With a price starting at 450 and a scaled gap of 10, the text
        // ends at 440 and is 400 wide.
        if (shown.isVisible()) right = std::min(right, shown.getBoundingBox().minX() - QELLayer::scaled(kLabelToPill));
    }
    label.setDimensions(right - left, label.getDimensions().height);
}

void ChoiceMenu::setButtonAppearance(const OptionNodes& nodes, std::string_view text, bool premium, Tap onTap) {
    auto& button = nodes.get<MenuItem>("option");
    button.setVisible(true);
    // The tag carries the option's index on the button itself.
    button.setTag(nodes.index);
    button.setCallback(std::move(onTap));

    auto& label = nodes.get<Label>("label");
    label.setString(LocalizedText::createAndTranslate(text));
    if (textingLabelWidth_ > 0) label.setDimensions(textingLabelWidth_, label.getDimensions().height);
    nodes.show("label", true);
    // The two grounds exclude each other, so a button used again doesn't keep the one of its
    // earlier option.
    nodes.show("premium", premium);
    nodes.show("free", !premium);
}

// Shows exactly one of three pills. A price of 0 or an earlier purchase gives the free label, a
// held gift the gifted label, and otherwise the price shows. An option of 20 gems thus reads as
// gifted while the player holds a special choice gift.
void ChoiceMenu::setPriceAppearance(const OptionNodes& nodes, const DialogueOption& option, bool texting) {
    const bool paidAlready = option.alreadyBought || option.getCostGemsInt() == 0;
    const bool costsGems = !paidAlready && !holdsGift(RewardType::SpecialChoice);
    const std::optional<int> npcId = StoryReadingController::get().getReadingNPCId();
    // A discount shows only on a real price and only while a character is being read.
    const bool discounted = costsGems && npcId && FrenzyOfferController::shouldShowDiscountedUI(npcId);

    nodes.show("freeLabel", paidAlready);
    nodes.show("giftedLabel", !paidAlready && !costsGems);
    nodes.show("priceNode", costsGems);
    nodes.show("frenzyDiscountTag", discounted);

    if (texting) {
        // The button may still wear the heart of an earlier option.
        const bool givesLove = wearsHeart(option);
        nodes.show("lovePointsNode", givesLove);
        if (givesLove) showLovePoints(nodes.get("lovePointsNode"), option.gainLovePoints);
    }
    // What follows dresses the price, which is hidden for free and gifted options.
    if (!costsGems) return;

    if (texting) {
        FrenzyOfferController::setFrenzySprite(nodes.get<Sprite>("priceBackground"),
                                               "texting_premium_price_back_frenzy", "texting_field_price_bg",
                                               discounted);
    } else if (const ConversationState* state = ConversationController::get().getCurrentConversationState()) {
        // On stage the pictures also depend on whether a date is on. Without a conversation state
        // the button keeps the ones it has.
        FrenzyOfferController::setBuyButton(nodes.get<MenuItemImage>("premium"),
                                            state->onADate ? "btn_choice_main_frenzy" : "btn_choice_main_round_frenzy",
                                            state->onADate ? "date_choice_premium" : "choice_premium", discounted);
    }
    FrenzyOfferController::setPriceLabel(nodes.get<Label>("priceLabel"), nodes.get<Label>("frenzyDiscountTagPrice"),
                                         option.getCostGemsInt(), getDiscountedGemsCost(option), discounted);
}

// There is one such button, at index 0. Its full node name is kept, as the variant depends on the
// text and getPlayerTypingChoice has to find it later.
void ChoiceMenu::buildTextingPlayerButton(std::string_view text, Tap onTap) {
    const std::string prefix = getTextingPrefix(text, 0);
    const OptionNodes nodes(*this, prefix, 0);
    setButtonAppearance(nodes, text, /*premium=*/false, std::move(onTap));
    nodes.get<Label>("label").setTextColor(DEFAULT_DARK_TEXT_COLOR4B);
    playerTypingChoiceName_ = prefix + "option_0";
}

void ChoiceMenu::buildBuyOnlineButton() {
    const auto text = tryGetString(Parameters::get().getParameters(), {"gemBackOnline", "message"});
    // A missing message in the parameters gives an empty text; the button is built all the same.
    setBuyOnlineButtonAppearance(text.value_or(""), 0, RegularDatingController::get().getGemPriceForBackOnline());
}

void ChoiceMenu::setBuyOnlineButtonAppearance(std::string_view text, int index, int price) {
    // Uses the short variant without measuring the text.
    const OptionNodes nodes(*this, kShort, index);
    const bool gifted = holdsGift(RewardType::InviteOnline);
    setButtonAppearance(nodes, text, /*premium=*/true, [](MenuItem*) { npcOnlineSelected(); });
    nodes.get<Label>("label").setTextColor(DEFAULT_DARK_TEXT_COLOR4B);
    nodes.get<Label>("priceLabel").setString(LocalizedText::createFromInteger(price));
    nodes.show("priceNode", !gifted);
    nodes.show("giftedLabel", gifted);
    nodes.show("freeLabel", false);
}

void ChoiceMenu::npcOnlineSelected() {
    const auto& dating = RegularDatingController::get();
    // Only the analytics event needs the character. The purchase is asked for either way.
    if (const std::optional<int> npcId = dating.getReadingNPCId()) {
        AnalyticsController::chatHeartsMessageTapped(*npcId, dating.getGemPriceForBackOnline());
    }
    PurchaseUtilities::purchaseActiveNPCComeOnline();
}

void ChoiceMenu::showFreeSpecialChoiceBadge(int index) {
    Node* badge = findNode("specialChoiceBackground_%d", index);
    if (!badge) return;
    // The badge follows the gift on each call, so it also disappears here, without animation, once
    // no gift is held.
    badge->setVisible(holdsGift(RewardType::SpecialChoice));
    if (!badge->isVisible()) return;
    // A bounce may still be running. Stopping it and restoring the scale from the layout keeps
    // repeated calls from starting at a size halfway through.
    badge->stopAllActions();
    badge->setScale(specialChoiceBadgeScale_);
    badge->runAction(AnimationController::getFadeInWithBounce(*badge, kBadgeOvershoot, kBadgeEntrance));
}

void ChoiceMenu::hideFreeSpecialChoiceBadges() {
    for (int index = 0; index < kBadgeCount; ++index) {
        Node* badge = findNode("specialChoiceBackground_%d", index);
        if (!badge || !badge->isVisible()) continue;
        badge->stopAllActions();
        badge->setScale(specialChoiceBadgeScale_);
        // The badge is hidden only after the fade, and until then it still counts as visible.
        badge->runAction(
            sequence(AnimationController::getFadeOutWithBounce(*badge, kBadgeOvershoot, kBadgeExit), hide()));
    }
}

void ChoiceMenu::setMenuEnabled(bool enabled) {
    node<Menu>("choicesMenu").setEnabled(enabled);
}

// Covers both variants, so the state holds whichever one is shown. The free and premium grounds
// are menu items too and must be switched along with the button.
void ChoiceMenu::setAllOptionsEnabled(int index, bool enabled) {
    for (const std::string_view prefix : {kShort, kLong}) {
        for (const auto* part : {"option", "free", "premium"}) {
            OptionNodes(*this, prefix, index).get<MenuItem>(part).setEnabled(enabled);
        }
    }
}

// Gives the variant that getTextingPrefix left visible, or null if neither is.
Node* ChoiceMenu::getChoiceAtIndex(int index) const {
    for (Node* variant : {findNode("short_option_%d", index), findNode("long_option_%d", index)}) {
        if (variant && variant->isVisible()) return variant;
    }
    return nullptr;
}

MenuItem* ChoiceMenu::getPlayerTypingChoice() const {
    return playerTypingChoiceName_.empty() ? nullptr : findNode<MenuItem>(playerTypingChoiceName_);
}

// Picking

void ChoiceMenu::optionSelected(const DialogueOption& option, StoryEngine& story, int index,
                                std::function<void(int)> picked, std::string_view prefix, Callback notBought) {
    // Keeps the menu alive, because `picked` may take it off the stage while the code below and
    // the purchase callback still use it.
    const AutoManagedPtr<ChoiceMenu> self = this;
    if (mustBePaidFor(option)) {
        // The prefix is copied into a string, as the view may point to text that is gone when the
        // purchase completes.
        const auto onBought = [self, index, picked = std::move(picked), prefix = std::string(prefix)] {
            HudHeader::get().closeInAppMenu();
            HudHeader::get().hideGems(/*animated=*/true, kGemsLinger);
            picked(index);

            // The heart is collected only if it was showing on this button and a thread is still
            // open after the pick.
            const Node* holder = self->findNode(prefix + "lovePointsNode_%d", index);
            if (!holder || !holder->isVisible() || !TextingMenu::get(/*includeEnded=*/false)) return;
            auto* heart = holder->getChildByTag<LovePointsAnimatedIcon>(LovePointsAnimatedIcon::kTag);
            if (heart) heart->collectAnimationFromTextingMenu();
        };
        buyOption(option, story, OptionNodes(*this, prefix, index), onBought, std::move(notBought));
    } else {
        // Read before `picked`, which may move the story on and leave the reference to the option
        // without its object.
        const bool premium = option.isPremium();
        picked(index);
        setHeader(HeaderRightState::HideResources);
        if (premium) WwiseWrapper::get().playUISoundEffect("uisfx_premiumchoice");
    }
    // Reached on both paths, so the badges go without waiting for the outcome of a purchase.
    hideFreeSpecialChoiceBadges();
}

void ChoiceMenu::buyOption(const DialogueOption& option, StoryEngine& story, const OptionNodes& nodes,
                           Callback onBought, Callback notBought) {
    // The story may stand at an instruction that isn't a choice. The purchase then gets an empty
    // choice id.
    const auto* choice = dynamic_cast<const StoryInstructionProfileBaseChoice*>(story.getInstructionProfile());
    const auto location =
        GameScene::get().isInTextingMenu() ? QuickPurchaseMenuLocation::Middle : QuickPurchaseMenuLocation::Top;
    // Gets the list price as well as the discounted one, and a picture of the button, which is
    // null if it couldn't be drawn.
    PurchaseUtilities::purchasePremiumChoice(option.getCostGemsInt(), getDiscountedGemsCost(option), option,
                                             choice ? choice->choiceId : "", std::move(onBought), std::move(notBought),
                                             takeSnapshot(nodes.get("option")), location);
    triggerHapticFeedbackForEvent("onSelectedPremiumChoice");
}

QELLayer::Callback ChoiceMenu::getOnStorySequenceCallback(const DialogueOption& option, StoryEngine& story,
                                                          std::string question) {
    // The story outlives its menus, and so whatever they run.
    return [option, &story, question = std::move(question)] {
        // The event comes first, since it reads the choice from the story's current instruction,
        // which next leaves behind.
        sendChoiceMadeEvent(option, story, question);
        story.next(option.next);
    };
}

void ChoiceMenu::sendChoiceMadeEvent(const DialogueOption& option, StoryEngine& story, const std::string& question) {
    const auto* choice = dynamic_cast<const StoryInstructionProfileBaseChoice*>(story.getInstructionProfile());
    // Without a choice as the current instruction nothing is reported, the notifications at the
    // end included.
    if (!choice) return;

    MadeChoice made;
    made.choiceType = "Regular";
    // The prices are those of the premium option, whichever was picked.
    if (const auto special = std::ranges::find_if(choice->options, &DialogueOption::isPremium);
        special != choice->options.end()) {
        made.choiceType = "Special Choice";
        made.fixedPrice = special->getCostGemsInt();
        // With a list price of 20 and a discount to 15, the fixed price is 20 and the currency
        // price 15, or 0 if it was bought earlier.
        made.currencyPrice = special->alreadyBought ? 0 : getDiscountedGemsCost(*special);
    }
    made.answerType = option.isPremium() ? "Premium" : "Free";
    made.choiceId = choice->choiceId;
    // In the words of the story, whatever the player's language.
    const std::string& asked = choice->writtenText.empty() ? choice->text : choice->writtenText;
    // The caller's question is the last resort, used when the choice has neither a written text
    // nor a text.
    made.question = asked.empty() ? question : asked;
    made.answer = option.getWrittenText();
    if (const auto* texting = dynamic_cast<const StoryInstructionProfileChoiceTexting*>(choice))
        made.hint = texting->hint;
    if (const auto* staged = dynamic_cast<const StoryInstructionProfileChoice*>(choice)) {
        made.targetCharacter = staged->loveInterestId;
    }
    made.lovePoints = option.gainLovePoints;
    // Points count only for an option with an emoji, and the cast cuts off a fraction.
    made.emojiPoints = option.emojiId > 0 ? static_cast<int>(story.getLovePointsPerEmoji()) : 0;
    made.missedAspirationId = option.missedAspirationId;
    StoryReadingController::get().choiceMade(made);

    sendEventNotification("choiceSelected");
    // The premium notifications are for options that cost gems on this pick. From the story
    // callback, the option is the copy made when that callback was created, so its bought flag is
    // the one from before the purchase.
    if (!option.isPremium() || !mustBePaidFor(option)) return;
    sendEventNotification("premiumChoiceSelected");
    sendEventNotification(kNotificationPremiumContentBought);
}
