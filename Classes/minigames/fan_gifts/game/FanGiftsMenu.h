#pragma once

#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Base/layout/QELLayer.h"

struct RewardData;
enum class RewardType;

/// The screen of one run of the fan-gifts card game.
///
/// Each level deals four face-down cards. The player opens one; it flies up and turns to show what the controller drew
/// for it, the three others show what they held, and the reward flies into one of seven boxes (a jackpot card into
/// one of three holders, and the third of them wins the jackpot). A fail card brings the fail menu, which offers a
/// paid continue. The run ends with the claim button, a give-up, or the last level. Touches are blocked from a tap
/// until the reward has landed, while the level wheel turns, and while the screen is left.
class FanGiftsMenu : public QELLayer {
public:
    /// Of a reward's icon in its box, and of a jackpot card's icon in its holder.
    static constexpr int kBoxIconTag = 530;
    static constexpr int kJackpotIconTag = 1;
    static constexpr int kCards = 4;
    static constexpr int kBoxes = 7;

    static FanGiftsMenu* create();
    bool init();

    void onExit() override;
    Handler getHandleForSelector(std::string_view name) override;
    void exitMenu() override;
    MenuType getType() const override { return MenuType::FanGiftsMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::ShowGems); }
    QELLayer* createContextualDebugMenu() override;

    /// Opacity of a wheel label: the next level and the special ones stand out, the far end is hidden.
    static int wheelLabelOpacity(int slot, bool special);

private:
    // The flow
    void setAppearance();
    void cardClicked(engine::MenuItem& button);
    void rewardBoxClicked(engine::MenuItem& button);
    void openCard(int card, const std::array<RewardData, 4>& rewards);
    void onFail(int card, const RewardData& reward);
    void collectReward(const RewardData& reward, engine::Node& icon);
    void startNextLevel();
    void onMaxLevelReached();
    void exitBackToEnterMenu();
    void setNextLevelCardsAppearance();
    void sendChoiceMadeAnalyticEvent(const RewardData& reward) const;

    // Boxes and the jackpot
    void addUnclaimedReward(const std::string& icon, RewardData reward, engine::Node& iconNode);
    int addRewardToBoxesMap(RewardType type);
    void addIconToBox(const std::string& icon, int box);
    void addJackpotReward(engine::Node& iconNode, const std::string& icon);
    void addJackpotIconToHolder(engine::Node& holder, const std::string& icon, engine::Vec2 point);
    void showJackpotCollectPopup(int gems);

    // Card faces
    void addRewardDataToChosenCard(int card, const RewardData& reward);
    void addRewardDataToCardNode(const RewardData& reward, engine::Node& iconNode, engine::Label& label,
                                 engine::Node* failMark, bool chosen);
    void addMissedRewardDataToCard(int slot, RewardData reward);

    // Layout steps
    void adjustMissedCardsPositions();
    void resetMissedCardsPositions();
    void saveOriginalCardsPositions();
    void randomizeCardPositions();
    void setBackgroundScale();
    void setLevelNodeAppearance();
    void updateJackpotAmount();
    void adjustLogo();

    // Animations
    void initAnimationData();
    void animateRewardMoveToBoxNode(engine::Node& box, engine::Node& icon, std::function<void()> done);
    void animateRewardMoveAndScale(engine::Vec2 worldPoint, float scale, engine::Node& icon,
                                   std::function<void()> done);
    void animateRewardLabel(engine::Label& label, const RewardData& reward);
    void animateCupidAndCardsDisappear(int card, bool fail, bool special);
    void animateCardChosenMenuAppear(bool fail, bool special);
    void animateCardOpen(const RewardData& reward, int card, bool special);
    engine::Action* getDoubleRewardAnimation(int card, const RewardData& reward);
    void flipCard(int card, bool fail, bool reset, std::function<void()> done);
    void animateCardChosenMenuDissapear();
    void animateCollectReward(engine::Node& cardNode, int card, const RewardData& reward);
    void animateCupidEnter(bool afterCollect);
    void animateCardEnterNewLevel();
    void animateLevelNodeAppearance();
    std::vector<engine::Action*> getActionsForWheelLevel(int slot);
    void animateWheelLevelSpecialBackground(int slot, bool mega, bool special);
    int animateSpecialLevelBackground();
    void animateSpecialBackgroundSwap(engine::Node& show, engine::Node& hide);
    void runJackpotAnimation();
    void animateJackpotGemsAndLabel();
    void animateJackpotGems();
    void animateJackpotLabel();
    void resetJackpotNode();
    void removeJackpotIcons();
    void animateOnMaxLevelReached(std::function<void()> done);
    void animateExit();
    void animateCardsOut();
    bool animateRewardsCollect();

    engine::Node& card(int index) const { return node("card_%d", index); }
    engine::Node& cardButton(int index) const { return node("cardButton_%d", index); }
    engine::Node& setNode(std::string_view part, int index) const;
    int level() const;

    std::map<RewardType, int> rewardBoxes;
    int rewardBoxCount = 0;
    std::string cardSetPrefix = "basic";
    std::vector<engine::Vec2> wheelLabelPositions;
    std::vector<float> wheelLabelScales;
    engine::Vec2 specialBackgroundHome;
    std::array<float, 4> missedCardX{};
    std::array<engine::Vec2, 4> cardButtonHomes{};
    float jackpotAmountScale = 1;
    float missedCardScale = 1;
    float chosenBubbleScale = 1;
    engine::Vec2 cupid2Home;
    engine::Vec2 cupidBodyHome;
    float pickBubbleScale = 1;
    float cardScale = 1;
    int cardGlobalZ = 0;
    bool failCardSeen = false;
    float missedCardY = 0;
    float chosenCardY = 0;
};

/// The screen's own generator for the cards' tilt and place, made at its first use. A test may `seed` it.
std::minstd_rand& getCardTiltEngine();
/// From `min` to `max` in steps of 1 / `precision`, from the screen's own generator.
float getRandomFloatWithPrecision(float min, float max, int precision);
bool getRandomBool();
