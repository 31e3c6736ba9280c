/*
 * Builds a gallery card whose look and buttons follow from the scene's status at the time of
 * creation. A locked card gets a fixed picture; another card gets the scene's own background,
 * which may have to be downloaded first and is then masked and added. The status is not stored, so
 * a change of status needs a new card. A tap either passes the stored ids to BonusScenesController
 * or toggles the tooltip.
 */
#include "avatar/bonus_scenes/BonusSceneCard.h"

#include <cstdlib>

#include "Base/animation/AnimationController.h"
#include "Base/downloads/DownloaderNode.h"
#include "Base/layout/TextColors.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Indicators.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/Masking.h"
#include "avatar/bonus_scenes/BonusSceneParameters.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Indexes count from 0 and the numbers shown from 1: index 8 gives "09|" and is the last to be
// padded, index 9 gives "10|".
constexpr int kFirstTwoDigitIndex = 9;
constexpr float kTooltipHideDuration = 0.1f;
constexpr float kTooltipOvershoot = 0.1f;
constexpr float kTooltipShowDuration = 0.2f;

}  // namespace

BonusSceneCard* BonusSceneCard::create(const BonusSceneParameters& scene, std::string_view statusName, int index,
                                       BonusSceneStatus status, int npcId) {
    return createObjectFunction<BonusSceneCard>(scene, statusName, index, status, npcId);
}

bool BonusSceneCard::init(const BonusSceneParameters& scene, std::string_view statusName, int index,
                          BonusSceneStatus status, int npcId) {
    if (!initScreen("BonusSceneCard.plist")) return false;
    sceneId_ = scene.bonusSceneId;
    npcId_ = npcId;
    setTouchEnabled(false);
    setContentSize(rootNode().getContentSize());
    // A layer otherwise ignores its anchor when placed. With this, the card's position is the
    // middle of its bottom edge, which the list relies on when it stacks cards by height.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(anchor::kBottom);

    const bool locked = status == BonusSceneStatus::Locked;
    setTitle(scene, index, locked);
    setButtons(status);
    // Hidden before the background is requested, so that a download that starts at once can show
    // it again.
    node("loadingNode").setVisible(false);
    node("tooltipNode").setVisible(false);
    if (locked) {
        addBackgroundPicture(Sprite::create("npc_bonus_date_locked.webp"));
    } else if (!scene.bonusSceneBackground.empty()) {
        loadBackground(scene.bonusSceneBackground);
    }
    replaceTextInLabel(node<Label>("tooltipLabel"), "[statusName]", statusName);
    return true;
}

Menu& BonusSceneCard::getDateButtonMenu() const {
    return node<Menu>("buttonMenu");
}

Handler BonusSceneCard::getHandleForSelector(std::string_view name) {
    return select(
        name, {{"startClicked", &BonusSceneCard::startClicked}, {"tooltipClicked", &BonusSceneCard::tooltipClicked}});
}

void BonusSceneCard::setTitle(const BonusSceneParameters& scene, int index, bool locked) {
    setLabel("dateNumberLabel",
             LocalizedText::createFromInteger(index + 1, index < kFirstTwoDigitIndex ? "0" : "", "|"));
    setLabel("bonusDateNameLabel", LocalizedText::createAndTranslate(scene.bonusSceneName));
    for (const char* name : {"dateNumberLabel", "bonusDateNameLabel"}) {
        node<Label>(name).setTextColor(locked ? DEFAULT_DARK_TEXT_COLOR4B : DEFAULT_LIGHT_TEXT_COLOR4B);
    }
}

void BonusSceneCard::setButtons(BonusSceneStatus status) {
    using enum BonusSceneStatus;
    // Exactly one of the two buttons is enabled. NPCOnline and OtherConversationInProgress get the
    // tooltip like Locked does, but without the lock and with the overlay.
    const bool playable = status == Available || status == InProgress || status == Finished;
    node<MenuItem>("dateButton").setEnabled(playable);
    node<MenuItem>("tooltipButton").setEnabled(!playable);
    node("overlay").setVisible(status != Locked);
    node("lockIcon").setVisible(status == Locked);
    node("dateLabel").setVisible(status != Finished);
    node("repeatLabel").setVisible(status == Finished);
}

void BonusSceneCard::loadBackground(const std::string& fileName) {
    const auto onStarted = [this] {
        node("loadingNode").setVisible(true);
        rotateLoadingFront(node("loadingFront"));
    };
    // Keeps its own copy of the name, because it can run after this method has returned and the
    // caller's string is gone.
    const Callback onFinished = [this, fileName] {
        node("loadingNode").setVisible(false);
        node("loadingFront").stopAllActions();
        addBackgroundPicture(maskToSpriteWhite(fileName, "npc_bonus_date_mask.webp"));
    };
    // The download is identified by the number that the file name starts with: "120.webp" would
    // give 120. A name without leading digits gives 0.
    DownloaderNode::addDLCOptions(rootNode(), std::atoi(fileName.c_str()), onStarted, onFinished);
}

void BonusSceneCard::addBackgroundPicture(Node* picture) {
    // Without a picture the card simply keeps its empty holder.
    if (!picture) return;
    Node& holder = node("backgroundHolder");
    picture->setScale(ipadRetinaScaleFactor);
    picture->setAnchorPoint(anchor::kCenter);
    picture->setPosition(holder.getContentSize().center());
    holder.addChild(picture);
}

void BonusSceneCard::startClicked() {
    BonusScenesController::get().startBonusScene(sceneId_, npcId_);
}

void BonusSceneCard::tooltipClicked(MenuItem& button) {
    // The button stays off until the animation is over, so that a second tap cannot start an
    // opposite one on the same node. Both branches must therefore end with `enableButton`.
    button.setEnabled(false);
    Action* enableButton = call([&button] { button.setEnabled(true); });
    Node& tooltip = node("tooltipNode");
    if (tooltip.isVisible()) {
        tooltip.runAction(sequence(scaleTo(kTooltipHideDuration, 0), hide(), enableButton));
        return;
    }
    // Hiding leaves the scale at 0, so it is restored before the appearing animation is made.
    tooltip.setScale(1);
    tooltip.setVisible(true);
    tooltip.runAction(
        sequence(AnimationController::getAnimateAppearWithBounce(tooltip, kTooltipOvershoot, kTooltipShowDuration),
                 enableButton));
}
