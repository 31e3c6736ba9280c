/*
 * Fills a popup in one of three layouts, picked by how many NPCs are online when it is set up.
 * With nobody online it tells that the NPC just read is offline; otherwise each online match gets
 * a cell with avatar, love meter and message preview. The layout's name is stored first, because
 * the names of the cell nodes are built from it. A tapped cell leads to its NPC through the id
 * kept on the node, and each way out is reported to analytics.
 */
#include "story/popups/ConversationEndMenu.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/scene/GameScene.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/core/Random.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "matching/deck/MatchController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "story/dating/StoryReadingController.h"
#include "story/meters/LoveMeterHandler.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

constexpr std::string_view kPopupName = "ConversationEnd";
constexpr int kMostCells = 3;
constexpr float kLoveMeterMargin = 5;

}  // namespace

ConversationEndMenu* ConversationEndMenu::create(const NPCProfile& justRead) {
    return createObjectFunction<ConversationEndMenu>(justRead);
}

bool ConversationEndMenu::init(const NPCProfile& justRead) {
    if (!initScreen("ConversationEndMenu.plist")) return false;
    isPopup = true;
    setAppearance(justRead);
    addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    setHeader(HeaderRightState::HideResources);
    return true;
}

void ConversationEndMenu::setAppearance(const NPCProfile& justRead) {
    const int online = std::min(ActiveNPCsState::get().getOnlineNPCCount(), kMostCells);
    // Nobody online gives "Mini", one gives "Small", and two or three give "Big". Five online are
    // capped to three, so they get "Big" as well.
    layoutVariant_ = online == 0 ? "Mini" : online == 1 ? "Small" : "Big";
    for (const std::string variant : {"Mini", "Small", "Big"})
        node("contentNode" + variant).setVisible(variant == layoutVariant_);
    const Node& content = node("contentNode" + layoutVariant_);
    // The touch area follows the chosen content, as the three variants may differ in place and
    // size.
    node("touchAreaNode").setPosition(content.getPosition());
    node("touchAreaNode").setContentSize(content.getContentSize());

    online == 0 ? showOffline(justRead) : setNPCCells(online);
    AnalyticsController::popupShown(kPopupName, {}, {}, -1, {}, -1, online, &justRead);
}

void ConversationEndMenu::showOffline(const NPCProfile& npc) {
    // The name goes in after the translation, since the lookup needs the text with its
    // placeholder.
    auto title = LocalizedText::createAndTranslate("[NPCShortName] is offline!");
    npc.replaceShortName(title);
    setLabel("titleMini", title);
    if (auto* label = findNode<Label>("descriptionMini")) {
        // The label's own text serves as the template: it is taken as it stands, and just the name
        // is filled in.
        auto description = LocalizedText::createWithoutTranslating(label->getString());
        npc.replaceFullName(description);
        label->setString(description);
    }
}

std::string ConversationEndMenu::nameInCell(std::string_view name, int cell) const {
    // Cells count from zero: "npcCell" for cell 2 in the "Big" layout gives "npcCellBig_2".
    return std::string(name) + layoutVariant_ + "_" + std::to_string(cell);
}

void ConversationEndMenu::setNPCCells(int count) {
    const auto matches = ChatController::get().getSortedActivatedNpcStates();
    // The count comes from ActiveNPCsState and the list from ChatController, so this relies on the
    // list having at least that many entries.
    for (int cell = 0; cell < count; ++cell) setAvatarAppearance(*matches.at(cell), cell);
    // "Big" serves two and three matches. With two, the third cell (index 2) is hidden and the
    // hint to keep swiping takes over; with three it is the other way round.
    if (layoutVariant_ == "Big") {
        node("keepSwipingHolder").setVisible(count < kMostCells);
        node(nameInCell("npcCell", kMostCells - 1)).setVisible(count == kMostCells);
    }
    // The item's tag has to equal the cell index, because the names of the two chat images are
    // built from it. The images swap as the selection changes, and an image that isn't found is
    // skipped.
    node<Menu>("npcCellMenu" + layoutVariant_).setMenuSelectionChangedCallback([this](MenuItem* item, bool) {
        if (!item) return;
        if (Node* normal = findNode(nameInCell("chatNormal", item->getTag()))) normal->setVisible(!item->isSelected());
        if (Node* pressed = findNode(nameInCell("chatSelected", item->getTag())))
            pressed->setVisible(item->isSelected());
    });
}

void ConversationEndMenu::setAvatarAppearance(const NPCState& npc, int cell) {
    const auto name = [&](std::string_view part) { return nameInCell(part, cell); };
    node(name("avatarAndLoveInfo")).setVisible(true);
    node(name("avatarAndLoveInfo")).setTag(npc.getNPCId());

    Node& placeholder = node(name("avatarPlaceholder"));
    Sprite* picture = AvatarCreator::getNPCAvatar(*npc.npcProfile, "npc_profile_avatar_mask_default.webp");
    // Scaling goes by width alone: a picture 180 wide in a placeholder of 90 gets 0.5, and its
    // height shrinks by the same factor.
    picture->setScale(placeholder.getContentSize().width / picture->getContentSize().width);
    picture->setPosition(placeholder.getContentSize().center());
    placeholder.addChild(picture);
    LoveMeterHandler::setConversationEndProgress(npc, node<Sprite>(name("loveStatusIcon")),
                                                 node<ProgressTimer>(name("loveMeterProgress")), kLoveMeterMargin);

    const ChatPreview preview = npc.getNewMessages(/*forceNext=*/false);
    // With no new messages the badge is hidden. The message line is handled apart from it: it
    // depends on the preview text, and an empty text is replaced by a random flavor message.
    node(name("notificator")).setVisible(preview.count > 0);
    setLabel(name("notificatorLabel"), LocalizedText::createFromInteger(preview.count));
    setLabel(name("npcNameLabel"), npc.npcProfile->name);
    setLabel(name("npcMessageLabel"), preview.text.empty() ? getFlavorMessage() : preview.text.text);
    // npcSelected reads this property back from the tapped cell, so both must use the same key.
    node(name("npcCell")).setProperty("selectedNPCId", npc.getNPCId());
}

std::string ConversationEndMenu::getFlavorMessage() {
    const ValueVector& messages = valueVectorForKey(Parameters::get().getSection("conversationEnd"), "flavorMessages");
    // The empty case is settled first, so that no random index is drawn from a list of size 0.
    return messages.empty() ? "" : messages[Random::shared().index(messages.size())].asString();
}

Handler ConversationEndMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"npcSelected", &ConversationEndMenu::npcSelected},
                         {"swipeToChatClicked", &ConversationEndMenu::swipeToChatClicked}});
}

void ConversationEndMenu::npcSelected(MenuItem& cell) {
    // A cell without the property yields id 0. If no NPC is found, the tap does nothing and the
    // popup stays as it is.
    const NPCProfile* npc = GameProfile::get().getNPCWithId(cell.getProperty<int>("selectedNPCId", 0));
    if (!npc) return;
    StoryReadingController::get().onExitConversationEnd();
    MatchController::get().activateNPC(npc->profileId, /*report=*/false, /*chatNow=*/false);
    AnalyticsController::popupAnswered(kPopupName, {}, npc->name);
}

void ConversationEndMenu::swipeToChatClicked() {
    AnalyticsController::popupAnswered(kPopupName, {}, {}, "Matching");
    GameScene::get().enterMainMenu(/*showPopups=*/true, MainFooterTab::Match, /*sendAnalytics=*/true,
                                   MenuOpenCause::Direct);
}

void ConversationEndMenu::exitMenu() {
    AnalyticsController::popupAnswered(kPopupName, {}, "Close");
    exitMenuWithCallback({});
}
