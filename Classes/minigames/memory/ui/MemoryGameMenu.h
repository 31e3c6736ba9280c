#pragma once

#include <optional>
#include <vector>

#include "Base/layout/QELLayer.h"

struct MemoryGameCard;

/// The board of the memory game: twenty cards in a grid, a character beside them and the count of pairs found.
///
/// It turns the cards the player taps and animates what `MemoryGameController` decides: a match, a mismatch, the
/// shuffle between games and the character's arrival and departure. Each turn blocks every touch until its animation
/// has ended, so a tap can never land mid-turn. Leaving a running game asks first.
class MemoryGameMenu : public QELLayer {
public:
    /// Of the coloured copy of a card's picture, which fades out when its pair is found.
    static constexpr int kColouredPictureTag = 654;
    static constexpr int kMatchHolderTag = 321;
    static constexpr int kCards = 20;

    static MemoryGameMenu* create();
    bool init();

    /// Puts the deal's pictures on the cards, still face down, and brings the character in.
    void startGame(const std::vector<MemoryGameCard>& deal);
    /// Turns open cards back and shuffles them for the next game.
    void resetAppearance();
    /// Ends the board after the player has confirmed leaving.
    void exitConfirmed();
    void cardClicked(engine::MenuItem& button);

    Handler getHandleForSelector(std::string_view name) override;
    void exitMenu() override;
    MenuType getType() const override { return MenuType::MemoryGameMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::MemoryGame, HeaderRightState::HideResources); }
    void onExit() override;

private:
    void fitToScreen();
    engine::Node& front(int position) const { return node("cardFront_%d", position); }
    engine::Node& holder(int position) const { return node("cardHolder_%d", position); }

    // A turn
    void showCard(std::vector<engine::Action*>& steps, int position);
    void animateMatchedCards(std::vector<engine::Action*>& steps, int second, int first, int pairsFound);
    void animateMatchedCardsExit(int second, int first);
    void animateMismatchedCards(std::vector<engine::Action*>& steps, int second, int first);
    void flipCard(int position, bool slow);

    // Between games
    void animateShuffleCards();
    /// "3/10". The count of the turn that just ended is given, since a win has emptied the controller's list by then.
    void setFoundMatchesLabel(std::optional<int> pairsFound = std::nullopt);
    void animateFoundMatchesLabel(int pairsFound);
    void runCharacterEnterAnimation();
    void runCharacterExitAnimation();

    float cardBaseScale = 1;
    std::vector<engine::Vec2> cardSlotPositions;
};
