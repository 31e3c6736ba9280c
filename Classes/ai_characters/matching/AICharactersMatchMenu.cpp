/*
 * Shows the AI characters that can be matched as two horizontal rows of cards, legacy and new.
 * init loads the layout and fits the page to the screen before it fills the rows; from onEnter on,
 * a character being unmatched or switched rebuilds them. A touch starts on one row at most, and
 * the card under it is remembered in touchedCard_ until the touch ends or is cancelled, or the
 * rows are rebuilt. A tap on a normal card opens the character's profile, and one on a gray card a
 * popup about unlocking.
 */
#include "ai_characters/matching/AICharactersMatchMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/server/QRSTime.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchTests.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/matching/AICharactersLockedPopup.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/tab/AICharactersInfoMenu.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "matching/cards/MatchNPCCard.h"
#include "matching/deck/MatchController.h"
#include "matching/grid/FocusedNPCProfileMenu.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

/// A card of the row is 5/13 of a deck card.
constexpr float kCardScale = 0.3846154f;
constexpr float kCardGap = 8;
/// What the page may lose of its own height before it is shrunk to fit.
constexpr float kFitSlack = 44;
constexpr float kFadeInDuration = 0.4f;

constexpr std::string_view kHeSentence = "Go through [NPCShortName]'s full story as he will remember your history!";
constexpr std::string_view kSheSentence = "Go through [NPCShortName]'s full story as she will remember your history!";

}  // namespace

AICharactersMatchMenu* AICharactersMatchMenu::create(bool animateOnEnter) {
    return createObjectFunction<AICharactersMatchMenu>(animateOnEnter);
}

bool AICharactersMatchMenu::init(bool animateOnEnter) {
    if (!initScreen("AICharactersMatchMenu.plist", {.size = MainLayer::popupWithFooterSize(), .withFooter = true})) {
        return false;
    }
    animateOnEnter_ = animateOnEnter;
    setAppearance();
    return true;
}

// The two layers are stored first, because updateNPCNodes fills them through these pointers.
void AICharactersMatchMenu::setAppearance() {
    legacyScrollableLayer_ = &node<ScrollableLayer>("legacyScrollableLayer");
    newScrollableLayer_ = &node<ScrollableLayer>("newScrollableLayer");
    for (ScrollableLayer* layer : {legacyScrollableLayer_, newScrollableLayer_}) {
        layer->scrollDirection = ScrollDirection::Horizontal;
    }
    updateScale();
    updateNPCNodes();
}

// Shrinks the page when it is too high for the space above the footer, and never enlarges it. It
// is meant to run once per layout: a second run would multiply the already widened nodes again.
void AICharactersMatchMenu::updateScale() {
    const AICharactersController& characters = AICharactersController::get();
    float needed = node("content").getContentSize().height - kFitSlack * QELDeviceInfo::getDeviceScale();
    if (!characters.hasMatchableCharacterVariant(true) || !characters.hasMatchableCharacterVariant(false)) {
        needed -= 0.5f * node("cellsNode").getContentSize().height;
    }
    const float available = getContentSize().height - MainMenuFooter::get().getFooterSize().height;
    // With content of 844 and a device scale of 1, 800 is needed. In 600 of free height the scale
    // is 0.75. If a row is missing and cellsNode is 400 high, only 600 is needed, the scale is 1
    // and nothing changes.
    const float scale = available / needed;
    if (scale >= 1) return;

    for (const auto& child : node("content").getChildren()) child->setScale(scale);
    for (std::string_view name : {"legacyScrollableLayerHolder", "newScrollableLayerHolder", "legacyScrollableArea",
                                  "newScrollableArea", "legacyDescription", "newDescription"}) {
        // Undoes the shrinking in width alone, so the rows and texts still span the page: at 0.75,
        // a width of 300 becomes 400 and is drawn as 300.
        updateContentWidthWithMultiplier(node(name), 1 / scale);
    }
    for (std::string_view name : {"legacyDescription", "newDescription"}) {
        auto& label = node<Label>(name);
        // The text area has to follow the new width, or the lines would still break at the old
        // one.
        label.setDimensions(label.getContentSize());
    }
}

void AICharactersMatchMenu::updateNPCNodes() {
    // Rebuilding removes the cards, so a remembered one must not be used when the touch ends.
    touchedCard_ = nullptr;
    const AICharactersController& characters = AICharactersController::get();
    const auto legacy = characters.getMatchableCharacterProfiles(/*legacy=*/true);
    updateContent(*legacyScrollableLayer_, node("legacyScrollableLayerHolder"), legacy, /*legacy=*/true);
    updateContent(*newScrollableLayer_, node("newScrollableLayerHolder"),
                  characters.getMatchableCharacterProfiles(/*legacy=*/false), /*legacy=*/false);
    // Without legacy characters the new ones move up into their place.
    if (legacy.empty()) node("newCharactersNode").setPositionY(node("legacyCharactersNode").getPositionY());
}

void AICharactersMatchMenu::updateContent(ScrollableLayer& layer, Node& holder,
                                          const std::vector<const AICharactersProfile*>& row, bool legacy) {
    // An empty row is hidden and not cleared: its former cards stay in the layer until the row is
    // next filled.
    holder.getParent()->setVisible(!row.empty());
    if (!row.empty()) updateScrollableContent(layer, holder, row, legacy);
}

// Lays the cards out from left to right and sizes the layer to them. At a scale of 1, cards 130
// wide stand at 0, 138 and 276, and x ends at 414, with a gap after the last card too.
void AICharactersMatchMenu::updateScrollableContent(ScrollableLayer& layer, Node& holder,
                                                    const std::vector<const AICharactersProfile*>& row, bool legacy) {
    layer.removeAllChildren();
    float x = 0;
    for (const AICharactersProfile* character : row) {
        MatchNPCCard* card = createCard(*character, legacy);
        // A card that can't be made takes no room, as x hasn't moved yet.
        if (!card) continue;
        card->setAnchorPoint(anchor::kBottomLeft);
        card->setPosition(x, 0);
        x += card->getBoundingBox().size.width + scaled(kCardGap);
        card->setInitialParameters();
        layer.addChild(card);
    }
    const Size frame = holder.getContentSize();
    layer.setContentSize({x, frame.height});
    // The area that scrolls is no wider than the frame: for a frame of 300, a content of 414 gives
    // 300, and one of 276 gives 276.
    layer.setScrollableArea({std::min(x, frame.width), frame.height});
    layer.refreshPosition(0);
}

MatchNPCCard* AICharactersMatchMenu::createCard(const AICharactersProfile& character, bool legacy) {
    MatchNPCCard* card = MatchNPCCard::create(location_, MatchNPCCard::Hint::TapToView);
    if (!card) return nullptr;
    card->setCardAppearance(character);
    card->resizeCardWithMultiplier(kCardScale);
    // New characters always get a card that opens the profile; a legacy one gets it only if it can
    // be matched now.
    if (!legacy || AICharactersController::get().canMatchCharacter(character)) {
        // The card holds this callback itself, so its own pointer is valid whenever the callback
        // runs. The character is captured by reference and must outlive the card.
        card->tapCallback = [card, &character, location = location_] {
            HudLayer::get().showMenu(FocusedNPCProfileMenu::create(character, location), Show::Queued);
            AnalyticsController::NPCShown(character, card->pictureFileName, getMatchCardAnalyticsPlacement(location),
                                          /*withBatchNumber=*/false);
        };
    } else {
        card->makeCharacterGrayscale();
        // Whether the NPC is matched is asked at the tap and not here, so the popup reflects the
        // state of that moment.
        card->tapCallback = [this, card, npcId = character.equivalentNpcId] {
            grayedOutCharacterClicked(npcId, ActiveNPCsState::get().isNPCMatched(npcId), card->pictureFileName);
        };
    }
    return card;
}

void AICharactersMatchMenu::onEnter() {
    QELLayer::onEnter();
    addObserver(kNotificationAINPCUnmatched, &AICharactersMatchMenu::updateNPCNodes, 1);
    addObserver(kNotificationAINPCSwitched, &AICharactersMatchMenu::updateNPCNodes, 1);
    AICharactersController::get().setAIMatchTabShown(QRSTime::currentTimeServer());
    if (animateOnEnter_) AnimationController::animateFadeTo(rootNode(), kFadeInDuration, 0, kOpaque);
}

Handler AICharactersMatchMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"infoButton", &AICharactersMatchMenu::infoButtonClicked}});
}

void AICharactersMatchMenu::infoButtonClicked() {
    AnalyticsController::buttonClicked("AIInfo");
    HudLayer::get().showPopup(AICharactersInfoMenu::create(), Show::AtOnce, Duplicate::Allow);
}

// Touches: the page takes them all; a card only ever hears of a tap, and the rows scroll.

bool AICharactersMatchMenu::onTouchBegan(const Touch& touch) {
    touchedCard_ = nullptr;
    // The visibility test matters when a row is empty: its hidden area would otherwise catch the
    // touch, and the new row, moved to the same place, wouldn't get it.
    if (isTouchWithinNode(touch, node("legacyScrollableArea")) && node("legacyCharactersNode").isVisible()) {
        cardTouchedCheck(*legacyScrollableLayer_, touch);
        legacyScrollableLayer_->onTouchBegan(touch);
    } else if (isTouchWithinNode(touch, node("newScrollableArea")) && node("newCharactersNode").isVisible()) {
        cardTouchedCheck(*newScrollableLayer_, touch);
        newScrollableLayer_->onTouchBegan(touch);
    }
    // Touches beside the rows are claimed as well, so they don't go on to what lies beneath.
    return true;
}

// Remembers the first card that accepts the touch and passes over children that aren't cards. If
// none accepts, touchedCard_ stays null and the touch can only scroll.
void AICharactersMatchMenu::cardTouchedCheck(ScrollableLayer& layer, const Touch& touch) {
    for (const auto& child : layer.getChildren()) {
        auto* card = dynamic_cast<MatchNPCCard*>(child.get());
        if (card && card->onTouchBegan(touch)) {
            touchedCard_ = card;
            return;
        }
    }
}

void AICharactersMatchMenu::onTouchMoved(const Touch& touch) {
    // Both rows are told, because the page doesn't note which one the touch began on.
    legacyScrollableLayer_->onTouchMoved(touch);
    newScrollableLayer_->onTouchMoved(touch);
}

void AICharactersMatchMenu::onTouchEnded(const Touch& touch) {
    legacyScrollableLayer_->onTouchEnded(touch);
    newScrollableLayer_->onTouchEnded(touch);
    // Cleared before the tap runs: what it opens may rebuild the rows.
    MatchNPCCard* card = std::exchange(touchedCard_, nullptr);
    // A touch that was a drag only scrolls the row and opens nothing.
    if (card && calculateIfTouchIsClick(touch)) card->onTapWithoutSwipe();
}

void AICharactersMatchMenu::onTouchCancelled(const Touch& touch) {
    // A cancelled touch must not count as a tap later.
    touchedCard_ = nullptr;
    legacyScrollableLayer_->onTouchCancelled(touch);
    newScrollableLayer_->onTouchCancelled(touch);
}

// Tells the player how to unlock a gray character. An NPC that isn't matched yet gets a button to
// match from here; an id without a profile shows nothing.
void AICharactersMatchMenu::grayedOutCharacterClicked(int npcId, bool matched, const std::string& pictureFileName) {
    const NPCProfile* npc = GameProfile::get().getProfile(npcId, tables::kNPCs);
    if (!npc) return;
    // Translated first and named second, so the text is looked up with its placeholder still in
    // it.
    LocalizedText title = LocalizedText::createAndTranslate("Unlock [NPCShortName]!");
    npc->replaceShortName(title);
    LocalizedText text =
        LocalizedText::createAndTranslate(npc->getGender() == CharacterGender::Male ? kHeSentence : kSheSentence);
    npc->replaceShortName(text);
    Sprite* icon = AvatarCreator::getNPCAvatar(*npc, "npc_profile_avatar_mask_default.webp", /*grayscale=*/true);
    // A player who has matched the NPC needs only the hint, and the empty text leaves the popup
    // without a button.
    LocalizedText button = matched ? LocalizedText() : LocalizedText::createAndTranslate("MATCH");
    // The button's callback holds copies of the location and the picture's name, since the card
    // they came from may be replaced while the popup is open.
    const MatchCardLocation location = location_;
    auto* popup = AICharactersLockedPopup::create(
        icon, std::move(title), std::move(text), std::move(button), [npc, pictureFileName, location] {
            // The button acts as a swipe to the right on the NPC, with the picture that the tapped
            // card showed.
            MatchController::get().swipeRight(*npc, /*cardFront=*/false, pictureFileName, location);
        });
    if (!popup) return;
    popup->outsideTouchExits = true;
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    AnalyticsController::popupShown("AICharacterLocked", {}, {}, AnalyticsController::kNone, {},
                                    AnalyticsController::kNone, AnalyticsController::kNone, npc);
}
