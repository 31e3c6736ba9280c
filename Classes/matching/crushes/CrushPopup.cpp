/*
 * Shows the offer of a match with an NPC who has a crush on the player. The profile is looked up
 * before the layout loads, and then come the texts, a frame cut to the board's shape, and the
 * picture. The frame must exist first, because the picture and, on entry, the hearts are added to
 * it. Both buttons report an answer and close the popup, but only one of them makes the match.
 */
#include "matching/crushes/CrushPopup.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/server/QRSTime.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/LabelTTF.h"
#include "matching/deck/MatchController.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr std::string_view kPopupName = "Crush";

// The part of the mask's picture that lies over the holder, and how much more of it hangs below.
constexpr Size kMaskWindow{600, 797};
constexpr float kMaskOverhang = 102;

// Scales the picture so that its window of 600 by 797 covers the holder, each axis by itself. For
// a holder of 300 by 398.5 both scales are 0.5, and the bottom edge lies at -51, half the
// overhang.
Node* createMask(Size holder) {
    Sprite* mask = Sprite::create("crush_board_mask.webp");
    if (!mask) return nullptr;
    mask->setAnchorPoint(anchor::kBottom);
    mask->setScale(holder.width / kMaskWindow.width, holder.height / kMaskWindow.height);
    mask->setPosition(holder.width / 2, -kMaskOverhang * mask->getScaleY());
    return mask;
}

}  // namespace

CrushPopup* CrushPopup::create(int npcId) {
    return createObjectFunction<CrushPopup>(npcId);
}

bool CrushPopup::init(int npcId) {
    npc_ = GameProfile::get().getNPCWithId(npcId);
    if (!npc_ || !initPopup("CrushPopupMenu.plist", {.backdrop = Backdrop::FadesIn})) return false;
    setAppearance();
    return true;
}

Handler CrushPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"matchNowClicked", &CrushPopup::matchNowClicked},
                         {"keepSwipingClicked", &CrushPopup::keepSwipingClicked}});
}

void CrushPopup::setAppearance() {
    setText();
    createClippingNode();
    setProfilePicture();
}

void CrushPopup::setText() {
    Label& name = node<Label>("npcNameLabel");
    for (Label* label : {&node<Label>("titleLabel"), &name}) {
        LocalizedText text = LocalizedText::createWithoutTranslating(label->getString());
        npc_->replaceShortAndFullName(text);
        label->setString(text);
    }

    // The name sits on top of the description, and comes down with a short one.
    Label& description = node<Label>("npcDescriptionLabel");
    const LocalizedText aboutMe = LocalizedText::createWithoutTranslating(npc_->aboutMe);
    const Size room = description.getContentSize();
    // A copy with no height limit tells how tall the text is at this width. With room for 200 and
    // a text of 120, the description shrinks to 120 and the name moves by -80. A text of 260 keeps
    // the 200, and the name stays.
    const float needed = cloneLabelTTF(description, aboutMe, {room.width, 0})->getContentSize().height;
    const float height = std::min(room.height, needed);
    description.setDimensions(room.width, height);
    description.setString(aboutMe);
    moveNodeByOffset(name, 0, height - room.height);
}

void CrushPopup::createClippingNode() {
    Node& holder = node("npcHolder");
    const Size size = holder.getContentSize();

    ClippingNode* cutOut = ClippingNode::create(createMask(size));
    cutOut->setContentSize(size);
    cutOut->setAnchorPoint(anchor::kCenter);
    cutOut->setPosition(size.center());
    // Inverted, the node shows its children where the mask is not, so the mask marks what is cut
    // away.
    cutOut->setInverted(true);
    cutOut->setAlphaThreshold(0);
    cutOut->setCascadeOpacityEnabled(true);
    holder.addChild(cutOut);

    frame_ = ClippingRectangleNode::create({{}, size});
    frame_->setContentSize(size);
    frame_->setCascadeOpacityEnabled(true);
    cutOut->addChild(frame_);
}

void CrushPopup::setProfilePicture() {
    Sprite* picture = Sprite::create(npc_->getProfilePictureFileName());
    if (!picture) return;
    picture->setScale(ipadRetinaScaleFactor);
    picture->setAnchorPoint(anchor::kTopRight);
    // The picture is not fitted to the frame: their top right corners meet, and any excess runs
    // out to the left and below, where the frame clips it.
    picture->setPosition(frame_->getContentSize().at(anchor::kTopRight));
    frame_->addChild(picture);
}

void CrushPopup::animateParticles() {
    ParticleSystem* hearts = ParticleSystem::create("crush_hearts.plist");
    if (!hearts) return;
    hearts->setAnchorPoint(anchor::kBottom);
    hearts->setPositionX(frame_->getContentSize().width / 2);
    hearts->setScale(ipadRetinaScaleFactor);
    hearts->setPositionType(ParticleSystem::PositionType::Grouped);
    frame_->addChild(hearts);
}

void CrushPopup::onEnter() {
    constexpr int kNone = AnalyticsController::kNone;
    QELLayer::onEnter();
    animateParticles();
    AnalyticsController::popupShown(kPopupName, {}, {}, kNone, {}, kNone, kNone, npc_);
}

void CrushPopup::matchNowClicked() {
    // One reading of the time serves both the match and the crush record, so the two agree.
    const double now = QRSTime::currentTimeServer();
    const bool justMatched = MatchController::get().matchAndDisplayNPC(*npc_, now, /*outsideBatch=*/true);
    reportAnswer("Match now");
    QRSMatch::get().newCrushMatched(npc_->profileId, now, justMatched);
    exitMenu();
}

void CrushPopup::keepSwipingClicked() {
    reportAnswer("Keep swiping");
    exitMenu();
}

void CrushPopup::reportAnswer(std::string_view answer) const {
    AnalyticsController::popupAnswered(kPopupName, node<Label>("titleLabel").getString(), answer, {}, {}, npc_);
}
