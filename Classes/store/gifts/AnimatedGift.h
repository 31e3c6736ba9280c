#pragma once

#include <memory>

#include "Base/layout/QELLayer.h"
#include "store/rewards/PendingReward.h"

class GameResource;

/// The popup in which the player receives a reward: out of a gift box, or over turning rays. The reward is credited
/// exactly once, when its icon reaches the gem counter, or when the popup is removed before that flight began.
///
///     auto* gift = AnimatedGift::create(reward, /*withGiftBox=*/true);
///     gift->setGiftNodeInitialValues(node("giftNode"));
///     HudLayer::get().showCollectPopup(gift, Show::AtOnce);
///     gift->runEnterAnimation();  // Without the box it starts by itself.
class AnimatedGift : public QELLayer {
public:
    enum class BoxColor { Standard, CustomDate };
    enum class BoxAnimationBehavior { Vanish, ReturnToSource };
    /// The data of "adWatchedAnimatedGiftPopupUpdate": gives the amount with the video's bonus.
    using AdBonus = std::function<int(int amount)>;

    static AnimatedGift* create(const PendingReward& reward, bool withGiftBox, BoxColor color = BoxColor::Standard,
                                BoxAnimationBehavior behavior = BoxAnimationBehavior::Vanish);
    static AnimatedGift* create(std::shared_ptr<GameResource> resource, bool withGiftBox,
                                BoxColor color = BoxColor::Standard,
                                BoxAnimationBehavior behavior = BoxAnimationBehavior::Vanish);
    bool init(const PendingReward& reward, std::shared_ptr<GameResource> resource, bool withGiftBox, BoxColor color,
              BoxAnimationBehavior behavior);

    /// Has the box start out where the opener has drawn it.
    void setGiftNodeInitialValues(const engine::Node& source);
    /// With both, the popup offers a video that increases the reward.
    void setRewardedAdCallbacks(std::function<bool()> isAvailable, Callback showAd);
    void setRewardIcon(std::string_view imageFile);
    int getRewardAmount() const;
    Callback getRewardCallback() const;

    virtual void runEnterAnimation();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::AnimatedGift; }
    ReturnButtonType getReturnButtonType() const override;
    void setHeaderState() override { setHeader(HeaderRightState::ShowGems); }
    void exitMenu() override { handleTouchEnded(); }
    bool onTouchBegan(const engine::Touch&) override { return tapEnabled_; }
    void onEnter() override;
    void onExit() override;

    Callback exitStartCallback;
    Callback closeCallback;

protected:
    static constexpr float kLidLift = 303;
    static constexpr float kLidTilt = 45;
    static constexpr float kLidGrowth = 1.15f;

    virtual void runExitAnimation();
    virtual void showTapToContinue();
    virtual void duringAdTouchUpdate() { setTouchEnabledOnScreen(true); }
    virtual void watchAdIncreaseReward();
    virtual void handleTouchEnded();
    virtual void animateGiftTop();
    virtual void moveRewardAndText(engine::Node& icon);
    virtual void animateRewardValues();
    virtual void animateElementsExit();
    virtual void animateRewardExit() { flyReward(nullptr, {}); }

    void setRewardData();
    bool hasAdCallbacks() const { return isRewardedAdAvailable_ && showRewardedAd_; }
    bool isAdOffered() const { return hasAdCallbacks() && isRewardedAdAvailable_(); }
    void observeAdBonus();
    void startRewardedAd();
    void setInitialEnterAnimationValues();
    engine::Vec2 getRewardIconFinalPosition() const;
    float getRewardIconFinalScale() const;
    void bounceRewardUpAndDown();
    void animateTextExit();
    void animateCollectExit();
    void flyReward(engine::Node* target, std::string particleFile);

    std::shared_ptr<GameResource> resource_;
    std::function<bool()> isRewardedAdAvailable_;
    Callback showRewardedAd_;
    float giftLayoutScale_ = 1;
    bool exitStarted_ = false;
    bool tapEnabled_ = false;

private:
    static std::string_view getPlistName(BoxColor color);

    void collectClicked(engine::MenuItem& button);
    void adWatchedUpdate(const AdBonus& bonus);
    void restoreGemsNode();

    // The box
    void startGiftAnimation();
    engine::Action* createGiftAppearScale() const;
    engine::Action* createGiftMoveAction() const;
    engine::Action* createGiftJump() const;
    static engine::Action* createBottomMoveAndBounce(const engine::Node& part);
    void runTopWiggleAnimation();
    void animateGiftPartsMoving();
    void resetGiftScale();
    void animateGiftBottom();
    engine::ParticleSystem* animateParticles(engine::Node& holder, std::string_view fileName);
    void animateGiftPartsExit();
    void animateGiftTopExit();
    void animateGiftBottomExit();
    void animateGiftMoveBack();

    // The reward
    void animateRays();
    void moveRewardUp();
    void moveRewardDown(engine::Node& icon);
    void setNodeVisibility(engine::Node& prompt, bool visible);

    PendingReward pendingReward_;
    bool withGiftBox_ = true;
    BoxAnimationBehavior boxAnimationBehavior_ = BoxAnimationBehavior::Vanish;
    float sourceScale_ = 1;
    float sourceRotation_ = 0;
    engine::Vec2 sourcePosition_;
    float rewardIconScale_ = 1;
    float savedGemsNodeZOrder_ = 0;
    bool gemsNodeRaised_ = false;
    /// Shared with the flight, which may arrive after the popup has gone.
    std::shared_ptr<bool> collected_ = std::make_shared<bool>(false);
    bool flightOutlivesPopup_ = false;
    engine::AutoManagedPtr<engine::ParticleSystem> dustParticles_;
};
