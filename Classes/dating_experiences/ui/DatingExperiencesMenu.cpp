/*
 * Builds and moves the carousel of experience cards. Creation fills the list of cards, sizes and
 * places them, trims the page dots and then subscribes to the controller's events, which look
 * cards up by id and redraw them. A drag moves all cards with the finger and rescales them by
 * their distance from the middle; its end goes through swipe, which picks the card to focus and
 * slides the row onto it. The focused id and the dot index are changed together there, so the dots
 * keep in step with the cards.
 */
#include "dating_experiences/ui/DatingExperiencesMenu.h"

#include <algorithm>
#include <cmath>

#include "Base/animation/AnimationController.h"
#include "Base/events/SystemEvents.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/header/HudHeaderStateController.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/touch/TouchTests.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_experiences/ui/CarouselSwipe.h"
#include "dating_experiences/ui/DatingExperienceCard.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

/// What the rest of the page takes of the height, in design points.
constexpr float kReservedHeight = 511;
// In design points, and multiplied by the base scale along with the card's width.
constexpr float kCardGap = 20;
/// At this distance from the middle, in points, a card has shrunk to its smallest.
constexpr float kShrinkDistance = 500;
// A factor on the base scale, not a scale of its own.
constexpr float kSmallestScale = 0.9f;
constexpr float kSwipeDuration = 0.15f;
/// Between the clock's icon, its caption and the time left, in points.
constexpr float kTimerGap = 12;

Size window() {
    return Director::get().getWinSize();
}

DatingExperiencesController& experiences() {
    return DatingExperiencesController::get();
}

}  // namespace

DatingExperiencesMenu* DatingExperiencesMenu::create() {
    return createObjectFunction<DatingExperiencesMenu>();
}

bool DatingExperiencesMenu::init() {
    if (!initScreen("DatingExperiencesMenu.plist", {.size = MainLayer::popupWithFooterSize(), .withFooter = true}))
        return false;
    setAppearance();
    // Opening the page counts as seeing the conversations that are new by now.
    DatingExperienceUIState::get().newConversationsSeen = true;
    observeExperiences();
    return true;
}

void DatingExperiencesMenu::observeExperiences() {
    // Each observer copies the state and the flag, so it does not depend on this local helper.
    // Only the event for a newly available conversation passes animate as true; since the page is
    // open at that moment, the conversation is marked as seen at once.
    const auto redraw = [this](std::string_view event, DatingExperienceProgressState state, bool animate) {
        addObserver(event, [this, state, animate](int id) {
            if (animate) DatingExperienceUIState::get().newConversationsSeen = true;
            if (DatingExperienceCard* card = findCard(id)) card->updateAppearance(state, animate);
        });
    };
    redraw(kNotificationDatingExperienceBecameInProgress, DatingExperienceProgressState::InProgress, false);
    redraw(kNotificationDatingExperienceCompleted, DatingExperienceProgressState::Completed, false);
    redraw(kNotificationDatingExperienceNextConversationAvailable, DatingExperienceProgressState::InProgress, true);
    addObserver(kNotificationDatingExperienceRewardCollected, [this](int id) {
        if (DatingExperienceCard* card = findCard(id)) card->onRewardCollected();
    });
    addObserver(kNotificationDatingExperiencePostcardSeen, [this] { updateGalleryNotificator(); });
    addObserver(kNotificationDatingExperienceUpdateUnlockPrice, [this](int id) {
        if (DatingExperienceCard* card = findCard(id))
            card->setUnlockPrice(experiences().getNextConversationCurrentUnlockPriceParameter(id));
    });
    // If moved_ is still set here, a drag was under way whose end has not arrived. The cards may
    // stand between two positions, so they slide back to the focused one and the flag is cleared
    // for the next touch.
    addObserver(kNotificationAppWillEnterForeground, [this] {
        if (moved_) swipe(0);
        moved_ = false;
    });
}

Handler DatingExperiencesMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"infoButtonClicked", &DatingExperiencesMenu::infoButtonClicked},
                         {"postcardGalleryButtonClicked", &DatingExperiencesMenu::postcardGalleryButtonClicked}});
}

void DatingExperiencesMenu::infoButtonClicked() {
    experiences().showFeatureInfoMenu();
}

void DatingExperiencesMenu::postcardGalleryButtonClicked() {
    experiences().showPostcardGallery();
}

DatingExperienceCard* DatingExperiencesMenu::getFirstExperienceCard() const {
    return cards_.empty() ? nullptr : cards_.front().second;
}

DatingExperienceCard* DatingExperiencesMenu::findCard(int experienceId) const {
    const auto found = std::ranges::find(cards_, experienceId, &std::pair<int, DatingExperienceCard*>::first);
    // Null for an id without a card, which is why the observers check the result before they use
    // it.
    return found == cards_.end() ? nullptr : found->second;
}

// Building

void DatingExperiencesMenu::setAppearance() {
    addExperienceCards();
    setScaleAndPositions();
    hideSpareDots();
    const auto [collected, total] = experiences().getCollectedAndTotalPostcardsCount();
    setLabel("postcardGalleryCounter", std::to_string(collected) + "/" + std::to_string(total));
    AnimationController::scheduleLongTimer(node<Label>("clockString"),
                                           [] { return experiences().getTimeUntilFeatureEnd(); });
    centerRow({&node("timerIcon"), &node("timerCaption"), &node("clockString")}, scaled(kTimerGap));
    updateGalleryNotificator();
    // Gems can open a locked conversation, so the header shows them only while there is one.
    if (experiences().isAnyConversationCurrentlyLocked())
        HudHeaderStateController::get().setRightState(HeaderRightState::ShowGems);
}

void DatingExperiencesMenu::hideSpareDots() {
    // A dot for each card: those that have none are hidden, and the row moves to keep the others in the middle.
    for (int index = std::max(1, static_cast<int>(cards_.size())); findNode("dotActive_%d", index); ++index) {
        // The loop starts at 1 even without cards, because the step is measured from the dot
        // before. Each hidden dot moves the row right by half a step: with five dots 40 apart and
        // three cards, dots 3 and 4 go and the row moves 20 twice. Dot 1, the middle of the three
        // left, then stands where dot 2 stood.
        node("dotActive_%d", index).setVisible(false);
        node("dotInactive_%d", index).setVisible(false);
        const float step = node("dotActive_%d", index).getPositionX() - node("dotActive_%d", index - 1).getPositionX();
        Node& row = node("progressNode");
        row.setPositionX(row.getPositionX() + step / 2);
    }
}

void DatingExperiencesMenu::addExperienceCards() {
    Node& holder = node("cellsNode");
    for (const auto& [state, ids] : experiences().getSortedExperienceIds()) {
        for (int id : ids) {
            // An id listed under several states gets one card, for the state that comes first.
            // This keeps ids unique in cards_, which findCard and focusedIndex rely on.
            if (findCard(id)) continue;
            DatingExperienceCard* card = DatingExperienceCard::create(state, id);
            if (!card) continue;
            holder.addChild(card);
            cards_.emplace_back(id, card);
        }
    }
}

float DatingExperiencesMenu::cardScale(float x) const {
    // The distance runs from 0 in the middle to 1 at kShrinkDistance and beyond. With a base scale
    // of 0.8, a card in the middle gets 0.8, one 250 points away 0.76, and one 500 or more away
    // 0.72.
    const float distance = std::min(1.f, std::abs(window().width / 2 - x) / kShrinkDistance);
    return baseScale_ + (kSmallestScale * baseScale_ - baseScale_) * distance;
}

void DatingExperiencesMenu::setScaleAndPositions() {
    if (cards_.empty()) return;
    const Size size = getContentSize();
    DatingExperienceCard& first = *cards_.front().second;
    focusedCardId_ = cards_.front().first;
    // The card's height is held to what the page leaves free, and to half the window at most. If
    // the reserve scales to 511, a page of 1111 leaves 600; with a window of 1300 the limit is
    // min(600, 650) = 600, and a card 750 high gets the scale 0.8. The first card's height decides
    // for all.
    baseScale_ = std::min(size.height - scaled(kReservedHeight), window().height / 2) / first.getContentSize().height;

    float x = size.width / 2;
    for (auto& [id, card] : cards_) {
        card->setPosition(x, card->getParent()->getContentSize().height / 2);
        card->setScale(cardScale(x));
        // Uses the base scale, not the card's current one, so the distance between middles does
        // not depend on how far a card has shrunk. A card 600 wide with a scaled gap of 20 and a
        // base scale of 0.8 puts the next one 496 further right.
        x += baseScale_ * (card->getContentSize().width + scaled(kCardGap));
    }
    spreadSpareHeight();
}

void DatingExperiencesMenu::spreadSpareHeight() {
    // Needs a focused card, since both the optional and the found card are dereferenced.
    // setScaleAndPositions makes sure of that by returning early without cards and setting the
    // focus first.
    const float spare =
        getContentSize().height - findCard(*focusedCardId_)->getBoundingBox().size.height - scaled(kReservedHeight);
    // Height is left over when half the window, and not the free height, limited the card's scale.
    if (spare <= 0) return;
    // Spare height is shared out in sixths. With 60 to spare, the gallery button rises by 10, the
    // separator and the cards by 20 and the dots by 30, while the info button and the timer sink
    // by 10.
    const float step = spare / 6;
    const auto raise = [this](std::string_view name, float offset) {
        Node& moved = node(name);
        moved.setPositionY(moved.getPositionY() + offset);
    };
    raise("postcardGalleryMenu", step);
    raise("separator", 2 * step);
    raise("progressNode", 3 * step);
    raise("cellsNode", 2 * step);
    raise("infoMenu", -step);
    raise("timerBackground", -step);
}

void DatingExperiencesMenu::updateGalleryNotificator() {
    node("postcardGalleryNotificator").setVisible(experiences().shouldShowPostcardGalleryNotificator());
}

// The carousel

void DatingExperiencesMenu::onTouchMoved(const Touch& touch) {
    // Once set, the flag stays set until the touch ends, even if the finger returns to its start.
    if (!moved_) moved_ = calculateIfTouchMoved(touch);
    const float dx = touch.getDelta().x;
    // The cards follow even a movement too small to count as a drag; the swipe at the touch's end
    // lines them up again.
    for (auto& [id, card] : cards_) {
        card->setPositionX(card->getPositionX() + dx);
        card->setScale(cardScale(card->getPositionX()));
    }
}

void DatingExperiencesMenu::onTouchEnded(const Touch& touch) {
    QELLayer::onTouchEnded(touch);
    // Measured from where the touch began, so the whole gesture decides the direction and not its
    // last movement.
    const float dx = touch.getLocation().x - touch.getStartLocation().x;
    if (!cards_.empty()) swipe(carouselSwipeDirection(dx, window().width));
    moved_ = false;
}

int DatingExperiencesMenu::focusedIndex() const {
    // Gives the size of the list when the focused id has no card. In swipe the result is a valid
    // index, because the first card takes the focus as soon as there are cards.
    const auto found =
        std::ranges::find(cards_, focusedCardId_.value_or(0), &std::pair<int, DatingExperienceCard*>::first);
    return static_cast<int>(found - cards_.begin());
}

void DatingExperiencesMenu::setDotActive(int index, bool active) {
    // The layout may hold fewer dots than there are cards, so a dot that is not found is skipped.
    if (Node* on = findNode("dotActive_%d", index)) on->setVisible(active);
    if (Node* off = findNode("dotInactive_%d", index)) off->setVisible(!active);
}

void DatingExperiencesMenu::swipe(int direction) {
    if (cards_.empty()) return;
    // Touches stay off while the cards slide, so that no new drag or swipe starts from positions
    // halfway through the animation.
    setTouchEnabledOnScreen(false);
    const int focused = focusedIndex();
    // At either end of the row the target stays the focused card: -1 on the first card gives 0
    // again. The dots are then left alone and the cards only slide back into place.
    const int target = std::clamp(focused + direction, 0, static_cast<int>(cards_.size()) - 1);
    if (target != focused) {
        setDotActive(dotIndex_, false);
        dotIndex_ += target - focused;
        setDotActive(dotIndex_, true);
        focusedCardId_ = cards_[static_cast<std::size_t>(target)].first;
    }
    const float focusedX = cards_[static_cast<std::size_t>(target)].second->getPositionX();
    for (auto& [id, card] : cards_) {
        // Every card moves by the distance that brings the target to the middle. In a window 1000
        // wide with the target at 996, the shift is -496, so a card at 500 goes to 4. The scale is
        // worked out for the place of arrival, so size and position are right together at the end.
        const float x = window().width / 2 - focusedX + card->getPositionX();
        card->runAction(
            together(moveTo(kSwipeDuration, Vec2(x, card->getPositionY())), scaleTo(kSwipeDuration, cardScale(x))));
    }
    // Waits exactly as long as the slide takes; this is what turns touches on again.
    runAction(sequence(delay(kSwipeDuration), call([this] { setTouchEnabledOnScreen(true); })));
}
