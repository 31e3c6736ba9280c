#pragma once

#include <array>
#include <deque>
#include <optional>

#include "Base/layout/QELLayer.h"
#include "matching/deck/SwipeDirection.h"

class MatchBaseCard;
class MatchNPCCard;
class NPCProfile;

/// The swipe screen, and the game's home: the top two cards of the deck, and the buttons that pass and like.
///
/// When the deck is empty it counts down to the next NPC, and offers the ways of not waiting. It only shows the deck:
/// what is in it, and what a swipe leads to, is up to MatchController.
class MatchMenu : public QELLayer {
public:
    /// Without `checkPendingCrushes`, a crush that is due waits until some other screen has come and gone.
    static MatchMenu* create(bool checkPendingCrushes);
    bool init(bool checkPendingCrushes);

    // Null when there is no such card.
    MatchBaseCard* getTopCard() const { return visibleCards_.empty() ? nullptr : visibleCards_.front(); }
    MatchBaseCard* getBottomCard() const { return visibleCards_.size() < kStackSize ? nullptr : visibleCards_.back(); }

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::MatchMenu; }
    void setHeaderState() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    static constexpr std::size_t kStackSize = 2;
    static constexpr float kBottomCardScale = 0.95f;
    /// How long the card behind, or the empty panel, takes to grow into the place of a card that has left.
    static constexpr float kMoveUpDuration = 0.225f;

    /// Whether a highlighted NPC may be put on top of the deck.
    enum class Highlight { Allowed, NotAllowed };

    // MatchMenu.cpp
    void fitCardArea();
    void setAppearance();
    void setSwipeButtons();
    void animateEnter();
    void reload(Highlight highlight);
    void reloadWithEvent() { reload(Highlight::NotAllowed); }
    void onFTUECompleted();
    void onWelcomeBundleCollected();
    void onAnyLayerExit();
    static bool isMatchScreenInFront();
    static bool isMatchMenuOnTop();

    // MatchMenuStack.cpp
    void addVisibleCards(Highlight highlight);
    void retryFirstBatch();
    void setVisibleCardsScaleAndZOrder();
    MatchBaseCard* addCard(Highlight highlight);
    MatchBaseCard* addLastSeenSpecialCard();
    MatchNPCCard* addNPCCard(const NPCProfile& npc);
    void createAndAddNPCCard(std::size_t slot);
    MatchBaseCard* createAndAddFanGiftsCard();
    MatchBaseCard* createAndAddDatingShowCard();
    void initMatchCard(MatchBaseCard& card, Callback onLeft, Callback onRight, Callback onSeen);
    std::optional<int> getNextNPCId() const;
    const NPCProfile* getNPCProfileForCurrentCard() const;
    bool canAddNPCCard() const;
    bool shouldShowCurrentNPCAsHighlighted() const;
    bool shouldShowFanGiftsCardInBatch() const;
    bool shouldShowDatingShowCard() const;

    // MatchMenuCardActions.cpp
    void swipeLeftClicked();
    void swipeRightClicked();
    void passNPC(MatchNPCCard& card);
    void likeNPC(MatchNPCCard& card);
    void swipeFanGiftsCard(SwipeDirection direction);
    void swipeDatingShowCard(SwipeDirection direction);
    void npcSwitchAccepted();
    void npcSwitchDeclined();
    void selectCard(SwipeDirection direction);
    void animateOldCardLeaving(SwipeDirection direction);
    void onTopCardGone(engine::Vec2 anchorPoint);

    // MatchMenuEmptyPanel.cpp
    /// The buttons move into their places over `moveDuration`.
    void setNoMoreProfilesNode(float moveDuration);
    void hideNoMoreProfilesNode();
    void updateNoProfilesMenuTouches(bool enabled);
    void animateMoreProfilesButtons(float moveDuration);
    bool shouldAnimateHideNoMatchBoard(bool hasCards) const;
    void animateHideNoMatchBoard();
    void updateMoreProfilesVisibilities(bool hasCards);
    void setReduceTimeNodeAppearance(bool hasCards);
    void centerNoMoreProfilesNodes();
    static bool canMoreProfilesButtonBeShown();
    static bool canFreeProfileButtonBeShown();
    void startCountdown();
    void updateNoMoreProfilesTimer();
    void onRewardedVideoAvailabilityChanged();
    void getFreeProfileClicked();
    void buyProfilesClicked();
    void freeReductionClicked();

    // MatchMenuTouches.cpp
    void resetSelectedCard();
    bool isTouchActive() const;
    bool canShowTutorial() const;
    void scheduleTutorial();
    void triggerTutorial();
    void unscheduleOrExitTutorial();

    // MatchMenuSeasonal.cpp
    void runSeasonalAnimation();
    void disableAllAnimations();
    void tryToAnimateSeasonalParticles();
    void animateSeasonalParticles();
    void finishSeasonalParticlesAnimation();
    void tryToAnimateSeasonalAnimal();
    void animateSeasonalAnimal();
    void setSeasonalAnimalVisibility(bool visible);
    void onAnyLayerEnter(const QELLayer& layer);

    /// The top card first. They are children of "cardHolder".
    std::deque<MatchBaseCard*> visibleCards_;
    /// The two cards that all NPCs take turns on, by their place in the stack. Null until first needed.
    std::array<MatchNPCCard*, kStackSize> npcCards_{};
    MatchBaseCard* touchedCard_ = nullptr;

    bool crushCheckDeferred_ = false;
    bool tutorialShown_ = false;
    bool isFadingIn_ = false;
    bool isCardLeaving_ = false;
    // A reload that finds nobody to deal must not ask for another.
    bool isRetryingFirstBatch_ = false;
    bool isReloadingOnTimer_ = false;

    /// 0 when no decorations are up.
    int seasonalDecorationId_ = 0;
    bool seasonalAnimationRunning_ = false;

    // As the layout has them.
    float particlesZOrder_ = 0;
    float panelScale_ = 1;
    float giftScale_ = 1;
    float hintScale_ = 1;
};
