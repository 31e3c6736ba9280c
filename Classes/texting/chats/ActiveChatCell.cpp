/*
 * Fills one row of the chat list from the state of an NPC or of an AI character. The profile is
 * set first, because it leaves its id in the cell's tag, where the discount and bonus scene checks
 * read it. For an NPC, the message area shows either a running date or bonus scene, or a preview
 * of the last message. An AI character has a plainer path that hides the love meter, the date and
 * the count of new messages.
 */
#include "texting/chats/ActiveChatCell.h"

#include "Base/content/GameProfile.h"
#include "Base/layout/TextColors.h"
#include "ai_characters/state/AICharactersNPCState.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/bonus_scenes/BonusScenesUIState.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "story/conversation/ConversationState.h"
#include "story/meters/LoveMeterHandler.h"
#include "texting/chats/ChatAvatar.h"
#include "texting/chats/OnlineColors.h"

using namespace engine;

namespace {

constexpr float kLoveMeterMargin = 5;

/// Changes a nine-slice's picture, and keeps it as large as it was.
void setBoard(Sprite& board, std::string_view picture) {
    // The size is saved first, since a new picture may bring its own size and the board would no
    // longer fit the cell.
    const Size size = board.getContentSize();
    board.setTexture(picture);
    board.setContentSize(size);
}

}  // namespace

ActiveChatCell* ActiveChatCell::create() {
    return createObjectFunction<ActiveChatCell>();
}

bool ActiveChatCell::init() {
    if (!QELLayer::init("ActiveChatCell.plist")) return false;
    setContentSize(node("cell").getContentSize());
    attachLayout();
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(anchor::kCenter);
    return true;
}

void ActiveChatCell::setActiveChatCellAppearance(const NPCState& npc) {
    // This must stay first: the steps for the discount and the notificator look the NPC up by the
    // tag set here.
    setProfile(*npc.npcProfile);
    setFrenzyAppearance();
    setLoveMeterAppearance(npc);
    setActiveChatCellNotificatorAppearance(npc);
    setLastMessageAppearance(npc);
}

void ActiveChatCell::setActiveAIChatCellAppearance(const AICharactersNPCState& character) {
    const AICharactersProfile* profile = GameProfile::get().getProfile(character.aiCharacterId, tables::kAICharacters);
    // With no profile for the id, the cell is left as it was.
    if (!profile) return;

    setProfile(*profile);
    setBoard(node<Sprite>("background"), "chat_board_ai_npc.webp");
    for (const auto* name : {"loveMeterProgress", "loveMeterInnerCircle", "dateInProgress", "newMessagesNotificator"}) {
        node(name).setVisible(false);
    }
    auto& status = node<Sprite>("loveStatusIcon");
    status.setTexture("ai_chat_board_status.webp");
    status.setScale(1);
    node("lastMessage").setVisible(true);
    // Until the character has a last message, the profile's first message stands in for it.
    setLabel("lastMessage", character.lastAIMessage.empty() ? profile->firstMessage : character.lastAIMessage);
}

void ActiveChatCell::setProfile(const NPCProfile& npc) {
    setTag(npc.profileId);
    setLabel("name", npc.name);
    showChatAvatar(node("avatarPlaceholder"), npc, "npc_profile_avatar_mask_default.webp");
}

void ActiveChatCell::setFrenzyAppearance() {
    const auto& frenzy = FrenzyOfferController::get();
    const bool discounted = frenzy.isDiscountActiveForSpecificNPC(getTag());
    node("frenzyTag").setVisible(discounted);
    // The board is set in both cases, so that a cell loses the discount's look once the discount
    // is over. The percentage is left alone then, as its tag is hidden.
    setBoard(node<Sprite>("background"), discounted ? "frenzy_chat_board_npc.webp" : "chat_board_npc.webp");
    if (discounted)
        setLabel("frenzyPercentageLabel", LocalizedText::createFromInteger(frenzy.getDiscountPercent(), "", "%"));
}

void ActiveChatCell::setLoveMeterAppearance(const NPCState& npc) {
    LoveMeterHandler::setChatProgress(npc, node<Sprite>("loveStatusIcon"), node<ProgressTimer>("loveMeterProgress"),
                                      kLoveMeterMargin);
}

void ActiveChatCell::setActiveChatCellNotificatorAppearance(const NPCState& npc) {
    // Pending bonus scenes count only while the feature is enabled. Unseen collectibles light the
    // notificator either way.
    const bool hasNewBonusScene = BonusScenesController::get().isEnabled() &&
                                  BonusScenesUIState::get().pendingBonusSceneTabNotificatorNPCIds.contains(getTag());
    node("notificator").setVisible(npc.hasUnseenCollectibles() || hasNewBonusScene);
}

void ActiveChatCell::setLastMessageAppearance(const NPCState& npc) {
    // Null when the NPC has no active conversation. The preview needs to know this too, so it is
    // passed on below.
    const ConversationState* chapter = ActiveConversationsState::get().getConversationState(npc.getConversationId());
    // A bonus scene counts as in progress only if there is also an active conversation. Without
    // one, the cell falls back to the preview.
    const bool inProgress = chapter && (chapter->onADate || npc.readingBonusScene);

    node("onlineIcon").setColor(npc.isNPCOnline() ? kOnlineColor : kOfflineColor);
    // This node and the last message get opposite values, so one of the two is shown.
    node("dateInProgress").setVisible(inProgress);
    node("lastMessage").setVisible(!inProgress);
    if (!inProgress) return showPreview(npc, /*chapterBegun=*/chapter != nullptr);

    node("newMessagesNotificator").setVisible(false);
    // The bonus scene takes precedence when the NPC is on a date as well.
    setLabel("dateInProgressLabel",
             LocalizedText::createAndTranslate(npc.readingBonusScene ? "Bonus Scene in Progress" : "Date in Progress"));
}

void ActiveChatCell::showPreview(const NPCState& npc, bool chapterBegun) {
    const bool online = npc.isNPCOnline();
    const auto [text, count] = npc.getNewMessages(/*forceNext=*/false);
    // The badge needs an NPC who is online, though the number is written regardless. Three new
    // messages from an offline NPC leave it hidden.
    node("newMessagesNotificator").setVisible(online && count > 0);
    setLabel("newMessagesNotificatorAmount", LocalizedText::createFromInteger(count));

    auto& message = node<Label>("lastMessage");
    // Bold text and the badge follow different rules. An online NPC whose chapter has not begun
    // gets bold text even with a count of zero and no badge, while an offline one with three new
    // messages gets bold text in the offline colour.
    const bool unread = (online && !chapterBegun) || count > 0;
    setLabelTTFFontName(message, unread ? "NotoSans-Bold" : "NotoSans-Regular");
    message.setTextColor(online ? DEFAULT_DARK_TEXT_COLOR4B : Color4B(kOfflineColor));
    message.setString(text);
}

bool ActiveChatCell::isAvatarTouched(const Touch& touch) const {
    // The area takes in the love information beside the avatar, so a touch there counts as one on
    // the avatar.
    return isTouchWithinNode(touch, node("avatarAndLoveInfo"));
}
