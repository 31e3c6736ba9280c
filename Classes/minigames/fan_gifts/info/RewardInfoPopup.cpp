/*
 * Shows one reward, or up to three media rewards, with a title and a description. Both create
 * functions lead to the same init(), which only stores the rewards; the nodes are filled when the
 * popup enters the scene. The icons are added once, while the texts are set again on each entry.
 * One set of texts serves the whole popup and comes from the first reward, so the rewards of a
 * media popup have to be kinds that share their texts.
 */
#include "minigames/fan_gifts/info/RewardInfoPopup.h"

#include <utility>

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "minigames/fan_gifts/info/RewardTexts.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;

namespace {

// The middle one of the slots 0 to 2, used for a single reward.
constexpr int kMiddleSlot = 1;
constexpr float kSingleIconScale = 1.4f;

}  // namespace

RewardInfoPopup* RewardInfoPopup::create(const RewardData& reward) {
    return createObjectFunction<RewardInfoPopup>(std::vector{reward}, false);
}

RewardInfoPopup* RewardInfoPopup::createMediaPopup(const std::vector<RewardData>& rewards) {
    return createObjectFunction<RewardInfoPopup>(rewards, true);
}

bool RewardInfoPopup::init(std::vector<RewardData> shown, bool media) {
    // An empty list is refused before anything is loaded, because setTexts() reads the first
    // reward without checking.
    if (shown.empty() || !QELLayer::init("RewardInfoPopup.plist", /*blackBackground=*/true)) return false;
    isPopup = true;
    // Kept because the appear and disappear animations run on this node and not on the popup
    // itself.
    root = &rootNode();
    addChild(root);
    rewards = std::move(shown);
    isMediaPopup = media;
    return true;
}

Handler RewardInfoPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"okClicked", &RewardInfoPopup::exitMenu}});
}

void RewardInfoPopup::onEnter() {
    // setIcons() adds child sprites, so a second run would lay new icons over the old ones. The
    // flag is set in the same step that tests it.
    QELLayer::onEnter();
    // A popup that leaves the scene and comes back keeps the icons that it was given.
    if (!std::exchange(iconsSet, true)) setIcons();
    setTexts();
    AnimationController::animatePopupAppear(*root, 0.3f);
}

void RewardInfoPopup::setIcons() {
    const float device = QELDeviceInfo::getDeviceScale();
    // The layout's slots end at icon_2, so rewards after the third are not shown.
    for (int index = 0; index < static_cast<int>(rewards.size()) && index < 3; ++index) {
        const RewardData& reward = rewards[index];
        // Media rewards fill the slots 0, 1 and 2 in the order given; a single reward goes to slot
        // 1.
        const int slot = isMediaPopup ? index : kMiddleSlot;
        Node& holder = node("icon_%d", slot);
        holder.setVisible(true);
        if (Sprite* icon = Sprite::create(RewardHelper::getFanGiftIconName(reward.type))) {
            // A single icon is drawn 1.4 times as large as one of the media icons, on top of the
            // device's scale.
            icon->setScale((isMediaPopup ? 1 : kSingleIconScale) * device);
            icon->setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
            holder.addChild(icon);
        }
        Node& label = node("amountLabel_%d", slot);
        // In the media popup the amount moves to the middle of its parent, 15% up from the bottom:
        // in a parent of 200 by 200, to (100, 30). A single reward keeps the layout's position.
        if (isMediaPopup) {
            const Size parent = label.getParent()->getContentSize();
            label.setPosition(0.5f * parent.width, 0.15f * parent.height);
        }
        setLabel(label.getName(), RewardHelper::getUncolectedRewardAmountStringByType(reward));
    }
}

void RewardInfoPopup::setTexts() {
    const RewardType kind = rewards.front().type;
    setLabel("titleLabel", LocalizedText::createAndTranslate(getRewardDisplayName(kind)));
    setLabel("descriptionLabel", LocalizedText::createAndTranslate(getRewardLongDescription(kind)));
    // Only a fragment shows what it adds up to. A media fragment uses the layout's ready-made
    // icon, as one popup can stand for several media kinds; another fragment gets the icon of its
    // full kind.
    const bool fragment = RewardHelper::isTypeAFragment(kind);
    node("fullGiftNode").setVisible(fragment);
    if (!fragment) return;
    const bool media = RewardHelper::isMediaReward(kind);
    node("mediaRewardIcon").setVisible(media);
    auto& whole = node<Sprite>("rewardIcon");
    whole.setVisible(!media);
    if (!media) whole.setTexture(RewardHelper::getFanGiftIconName(RewardHelper::getFullTypeFromFragments(kind)));
}

float RewardInfoPopup::animatePopupDisappear() {
    return AnimationController::animatePopupImplode(*root);
}
