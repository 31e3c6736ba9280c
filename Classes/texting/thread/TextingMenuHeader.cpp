/*
 * Shows whom the player is texting with: name, avatar, online light, love meter and a badge for
 * collectibles not seen yet. `init` keeps a plain pointer to the NPC's state, which must outlive
 * the header, and the rest reads from it. The look is set once from there; afterwards only the
 * badge is refreshed, when a collectible is seen. Calls about love progress go on to the meter's
 * handler, and a tap on the avatar leads to the NPC's profile.
 */
#include "texting/thread/TextingMenuHeader.h"

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/NodeTree.h"
#include "Base/scene/GameScene.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/text/Label.h"
#include "npcs/gallery/GalleryTab.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/meters/LoveMeterHandler.h"
#include "texting/chats/ChatAvatar.h"
#include "texting/chats/ChatMenu.h"
#include "texting/chats/OnlineColors.h"

using namespace engine;

namespace {

constexpr float kAvatarOffsetFromTop = -141;
constexpr float kLoveMeterMargin = 4.5f;

}  // namespace

// Gives null for a null NPC, so the other methods can count on `npc_`.
TextingMenuHeader* TextingMenuHeader::create(NPCState* npc, Size size) {
    return npc ? createObjectFunction<TextingMenuHeader>(*npc, size) : nullptr;
}

TextingMenuHeader* TextingMenuHeader::get() {
    return HudLayer::exists() ? HudHeader::get().tryGetHeaderMenu<TextingMenuHeader>() : nullptr;
}

// Negative because it is measured downwards from the top: at a device scale of 2 it is -282.
float TextingMenuHeader::getAvatarCenterOffsetFromTop() {
    return kAvatarOffsetFromTop * QELDeviceInfo::getDeviceScale();
}

TextingMenuHeader::TextingMenuHeader() = default;
TextingMenuHeader::~TextingMenuHeader() = default;

bool TextingMenuHeader::init(NPCState& npc, Size size) {
    if (!initScreen("TextingMenuHeader.plist", {.size = size})) return false;
    // Has to be set before `setAppearance`, which reads the name, the online state and the badge
    // from it.
    npc_ = &npc;
    loveMeter_ = LoveMeterHandler::create(*this, kLoveMeterMargin, LoveMeterHandler::Location::TextingHeader);
    loveMeter_->setNPC(&npc);
    addObserver(kNotificationCollectibleSeen, &TextingMenuHeader::hideNotificatorIfNeeded);
    setAppearance();
    return true;
}

void TextingMenuHeader::setAppearance() {
    // Asked once, so that the light and the grey of the avatar agree.
    const bool online = npc_->isNPCOnline();
    node("onlineIndicator").setColor(online ? kOnlineColor : kOfflineColor);
    setNameAppearance();
    showChatAvatar(node("avatarPlaceholder"), *npc_->npcProfile, "header_center_avatar_mask.webp",
                   /*grayscale=*/!online);
    setNotificatorAppearance();
}

// Narrows the label to its text, but never beyond its parent. In a parent 400 wide, a text of 260
// gets 260 and one of 520 gets 400. The text must be set before it is measured.
void TextingMenuHeader::setNameAppearance() {
    auto& label = node<Label>("nameLabel");
    setLabel("nameLabel", npc_->npcProfile->name);
    const float width = std::min(label.getParent()->getContentSize().width, getLabelTextWidth(label));
    label.setDimensions(width, label.getDimensions().height);
}

void TextingMenuHeader::setNotificatorAppearance() {
    node("notificator").setVisible(npc_->hasUnseenCollectibles());
}

// The notification may concern another NPC, which is ignored. The badge is worked out anew and not
// just hidden, because other collectibles may still be unseen.
void TextingMenuHeader::hideNotificatorIfNeeded(const SeenCollectible& seen) {
    if (seen.npcId == npc_->getNPCId()) setNotificatorAppearance();
}

void TextingMenuHeader::showPotentialLoveProgress(int points) {
    loveMeter_->showPotentialProgress(points);
}

void TextingMenuHeader::hidePotentialLoveProgress() {
    loveMeter_->hidePotentialProgress();
}

bool TextingMenuHeader::loveMeterHandlerIsAnimatedIntimacyGiftAboutToAppear() const {
    return loveMeter_->isAnimatedIntimacyGiftAboutToAppear();
}

void TextingMenuHeader::attachLovePointsIconToAvatar(Node& icon) {
    // The icon takes leaving its parent for the end of its flight, unless no flight is marked as running.
    auto& conversation = ConversationController::get();
    // Lowered only for the change of parent, and raised again right after it because the flight
    // goes on from the new parent.
    conversation.lovePointsAnimationRunning = false;
    changeNodeParentAndKeepPositionConsideringAnchorPoint(icon, node("avatarNode"));
    conversation.lovePointsAnimationRunning = true;
}

Handler TextingMenuHeader::getHandleForSelector(std::string_view name) {
    return select(name, {{"avatarClicked", &TextingMenuHeader::avatarClicked}});
}

bool TextingMenuHeader::onTouchBegan(const Touch& touch) {
    return isTouchWithinNode(touch, rootNode());
}

void TextingMenuHeader::avatarClicked() {
    const ConversationState* chapter = ActiveConversationsState::get().getConversationState(npc_->getConversationId());
    // Does nothing while the story's camera moves or the NPC's chapter is on a date. An NPC
    // without a chapter state counts as not on a date.
    if (GameScene::get().isStoryCameraMoving() || (chapter && chapter->onADate)) return;

    // Comes before the profile opens, so that only older popups are cleared.
    HudLayer::get().clearAllPopups();
    postNotification(kNotificationAvatarClicked);
    ChatMenu::openNpcProfile(*npc_->npcProfile, GalleryTab::Photos, MenuOpenCause::Direct);
    OnboardingController::get().hideActiveHint();
}
