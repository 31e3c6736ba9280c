// Where the rewards go: seven boxes, numbered in the order in which kinds first appear in the run (the media tickets
// share one), and three jackpot holders, the third of which wins the jackpot.

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/game/FanGiftsMenu.h"
#include "minigames/fan_gifts/info/RewardInfoPopup.h"
#include "platform/sound/WwiseWrapper.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;

namespace {

// Replaces a media reward's own icon, because the media kinds share one box.
constexpr std::string_view kMediaIcon = "reward_media_tokens.webp";

std::string boxName(std::string_view stem, int box) {
    return std::string(stem) + std::to_string(box);
}

}  // namespace

// Takes charge of the icon: it is sent to a jackpot holder or a box, or removed if its kind has no
// image. The next level is started without waiting for the landing callbacks, but after a won
// jackpot it is not started here.
void FanGiftsMenu::collectReward(const RewardData& reward, Node& icon) {
    std::string image = RewardHelper::getFanGiftIconName(reward.type);
    if (reward.type == RewardType::JackpotCard) {
        addJackpotReward(icon, image);
        WwiseWrapper::get().playUISoundEffect("fansfx_jackpotcollectreward");
    } else if (!image.empty()) {
        if (RewardHelper::isMediaReward(reward.type)) image = kMediaIcon;
        addUnclaimedReward(image, reward, icon);
        WwiseWrapper::get().playUISoundEffect("fansfx_collectreward");
    } else {
        icon.removeFromParent();
    }
    if (!FanGiftsController::get().isJackpotWon()) startNextLevel();
}

void FanGiftsMenu::addUnclaimedReward(const std::string& icon, RewardData reward, Node& iconNode) {
    const auto known = rewardBoxes.find(reward.type);
    const int box = known != rewardBoxes.end() ? known->second : addRewardToBoxesMap(reward.type);
    // An eighth kind gets number 7, past the last box, 6. Its icon is just removed, and later
    // rewards of that kind go the same way.
    if (box >= kBoxes) {
        iconNode.removeFromParent();
        return;
    }
    auto& label = node<Label>(boxName("rewardCount_", box));
    const std::string old = label.getString();
    // The total is read back from the label's text: 20 in the box and a new 15 give 35. An empty
    // label marks a box not used yet, and only then is an icon added on landing.
    if (!old.empty()) reward.amount += RewardHelper::getRewardAmountFromStringByType(reward.type, old);
    animateRewardMoveToBoxNode(node(boxName("boxIconNode_", box)), iconNode, [this, icon, box, old, reward, &label] {
        if (old.empty()) addIconToBox(icon, box);
        animateRewardLabel(label, reward);
    });
}

// To be called only for a kind not yet in the map, since each call uses up a number. If gems come
// first and an audio fragment second, gems get box 0 and all the media kinds box 1.
int FanGiftsMenu::addRewardToBoxesMap(RewardType type) {
    const int box = rewardBoxCount++;
    if (RewardHelper::isMediaReward(type)) {
        // Whole media and their tickets alike share the one box.
        for (RewardType media : {RewardType::AudioFragment, RewardType::VideoFragment, RewardType::ImageFragment,
                                 RewardType::Image, RewardType::Video, RewardType::Audio})
            rewardBoxes[media] = box;
    } else {
        rewardBoxes[type] = box;
    }
    return box;
}

void FanGiftsMenu::addIconToBox(const std::string& icon, int box) {
    node(boxName("fullBox_", box)).setVisible(true);
    Node& holder = node(boxName("boxIconNode_", box));
    if (Sprite* sprite = Sprite::create(icon)) {
        sprite->setScale(ipadRetinaScaleFactor);
        sprite->setTag(kBoxIconTag);
        sprite->setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
        holder.addChild(sprite);
    }
}

void FanGiftsMenu::rewardBoxClicked(MenuItem& button) {
    const int box = button.getTag();
    // An empty box has no entry, so a tap on it does nothing. For the media box the search stops
    // at whichever media kind the map holds first, so the popup is chosen by isMediaReward() and
    // not by the exact kind.
    const auto found = std::ranges::find_if(rewardBoxes, [box](const auto& entry) { return entry.second == box; });
    if (found == rewardBoxes.end()) return;
    const FanGiftsGameState* game = FanGiftsController::get().getActiveGame();
    const std::vector<RewardData> rewards = game ? game->rewards : std::vector<RewardData>{};
    QELLayer* popup = nullptr;
    if (RewardHelper::isMediaReward(found->first)) {
        popup =
            RewardInfoPopup::createMediaPopup({RewardHelper::getRewardDataByType(rewards, RewardType::VideoFragment),
                                               RewardHelper::getRewardDataByType(rewards, RewardType::AudioFragment),
                                               RewardHelper::getRewardDataByType(rewards, RewardType::ImageFragment)});
    } else {
        popup = RewardInfoPopup::create(RewardHelper::getRewardDataByType(rewards, found->first));
    }
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
}

// The jackpot

void FanGiftsMenu::addJackpotReward(Node& iconNode, const std::string& icon) {
    // Read before the flight, so that the landing step acts on the state at the time of the draw.
    const bool won = FanGiftsController::get().isJackpotWon();
    const FanGiftsGameState* game = FanGiftsController::get().getActiveGame();
    const int held = game ? game->getCurrentJackpotCards() : 1;
    // The count already includes this card: the second card gives 2 and lands in jackpotBg_1. The
    // clamp keeps a count outside 1 to 3 on a holder that exists.
    Node& holder = node("jackpotBg_%d", std::clamp(held - 1, 0, 2));
    const Vec2 point{0.6f * holder.getContentSize().width, 0.65f * holder.getContentSize().height};
    // The flight needs the point in world space, while the icon added on landing is a child of the
    // holder and takes the same point in the holder's own space.
    animateRewardMoveAndScale(holder.convertToWorldSpace(point), 1, iconNode, [this, &holder, icon, point, won] {
        addJackpotIconToHolder(holder, icon, point);
        if (!won) return;
        runJackpotAnimation();
        WwiseWrapper::get().playUISoundEffect("fansfx_jackpotbounce");
        FanGiftsController::get().onJackpotCollected();
    });
}

void FanGiftsMenu::addJackpotIconToHolder(Node& holder, const std::string& icon, Vec2 point) {
    if (Sprite* sprite = Sprite::create(icon)) {
        sprite->setTag(kJackpotIconTag);
        sprite->setPosition(point);
        holder.addChild(sprite);
    }
}

void FanGiftsMenu::showJackpotCollectPopup(int gems) {
    // The gems are added as pending before the popup is made, so they do not depend on it. The
    // jackpot node is reset when the gift closes, or at once if there is none.
    const PendingReward reward = PendingRewardController::get().addPendingGems(gems);
    AnimatedGift* gift = AnimatedGift::create(reward, /*withGiftBox=*/false);
    if (!gift) return resetJackpotNode();
    gift->closeCallback = [this] { resetJackpotNode(); };
    HudLayer::get().showCollectPopup(gift, Show::AtOnce);
}
