/*
 * Declares the steps in which this celebration differs from AnimatedGift, and the state that ties
 * them together. The overrides replace single steps of the base's flow, while the private methods
 * add the status part, the wiggling and the ad prompt. The flags only go from false to true, so
 * one object serves one celebration.
 */
#pragma once

#include "store/gifts/AnimatedGift.h"

class NPCProfile;
class NPCState;

/// Celebrates a new intimacy level and pays its gems. A level that carries a relationship status shows the NPC and
/// waits for a tap; a plain one opens its gift by itself.
class AnimatedIntimacyGift : public AnimatedGift {
public:
    static AnimatedIntimacyGift* create(std::shared_ptr<GameResource> gems, int npcId,
                                        std::function<bool()> isAdAvailable, Callback showAd, int unlockedBonusScene);
    bool init(std::shared_ptr<GameResource> gems, int npcId, std::function<bool()> isAdAvailable, Callback showAd,
              int unlockedBonusScene);

    void runEnterAnimation() override;
    // Empty, so this layer leaves the header's state alone.
    void setHeaderState() override {}
    // Accepts every touch, wherever it lands; handleTouchEnded decides whether it counts.
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onEnter() override;

private:
    void showTapToContinue() override;
    void watchAdIncreaseReward() override;
    void handleTouchEnded() override;
    void animateGiftTop() override;
    void moveRewardAndText(engine::Node& icon) override;
    void animateRewardValues() override;
    void animateElementsExit() override;
    void animateRewardExit() override;

    const NPCProfile* findProfile() const;
    void setValues();
    void setStatusTexts(const NPCProfile& npc, const NPCState& state);
    void refreshResources();
    void onAdAvailabilityChanged();

    void animateNewStatus();
    void animateNewLevel();
    void setAndAnimateBackgroundNPC();
    void animateBackgroundNPCFadeOut();
    void animateSmiley();
    void animateHeartsAndStars();
    void animateTextIn();
    void animateTextOut();
    void animateBackgroundRays(float duration);
    void animateBackgroundRaysOut(float duration);
    // These four drive the same rays node and differ only in duration, so starting one cuts off
    // the one before.
    void animateSmileyBackgroundRays() { animateBackgroundRays(0.5f); }
    void animateSmileyBackgroundRaysOut() { animateBackgroundRaysOut(0.2f); }
    void animateGiftBackgroundRays() { animateBackgroundRays(0.2f); }
    void animateGiftBackgroundRaysOut() { animateBackgroundRaysOut(0.3f); }

    void animateGiftIn();
    void checkGiftRotate();
    static engine::Action* createGiftRotate();
    bool checkOpenGift();
    void animateGiftOpen();
    void animateGiftOut();
    void showAdTapToContinue();
    void animateAdNodeIn();

    int npcId_ = 0;
    // Set in init and fixed from then on; it picks the text node, the smiley and the way the gift
    // is opened.
    bool isNewStatus_ = false;
    int unlockedBonusScene_ = 0;
    // Set by a tap or by the last counted wiggle, and read only at the checks of checkOpenGift.
    bool giftReadyToOpen_ = false;
    bool adPromptShown_ = false;
    int giftWiggleCycles_ = 0;
    float backgroundRaysScale_ = 1;
    // Stays null for a plain level.
    engine::AutoManagedPtr<engine::ParticleSystem> statusStarParticles_;
};
