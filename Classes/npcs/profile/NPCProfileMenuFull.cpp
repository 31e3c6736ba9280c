/*
 * Shows a match's profile around a gallery and keeps ChatController pointed at it while it is
 * open. init() registers the menu, makes room for the safe area and then fills the layout. That
 * order matters, since the gallery is about the registered NPC and takes its size from a holder
 * that must already be shortened. Ordinary NPCs and AI characters share the screen and are told
 * apart by the type of npc_; the latter show no completion figure and have a controller of their
 * own. onExit() or, failing that, the destructor takes the registration back.
 */
#include "npcs/profile/NPCProfileMenuFull.h"

#include "Base/hud/HudLayer.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/NodeTree.h"
#include "Base/scene/GameScene.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "matching/deck/MatchController.h"
#include "npcs/gallery/GalleryMenu.h"
#include "npcs/profile/NPCProfileMenuShort.h"
#include "npcs/profile/ResetNPCPopup.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "settings/popups/IconGenericPopup.h"
#include "story/conversation/ConversationController.h"
#include "story/meters/LoveMeterHandler.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

constexpr float kLargestSafeAreaShift = 120;
constexpr float kOnlineDotGap = 10;
constexpr float kLoveMeterMargin = 3;
// Has to stay longer than two fades, here 3 s against 0.5 s, or a cross-fade would begin before
// the last one has ended.
constexpr float kProgressPause = 3;
constexpr float kProgressFadeDuration = 0.25f;
constexpr std::string_view kUnmatchPopupName = "Unmatch popup";

// The fades run on the labels themselves, so the surrounding sequence does not wait for them. One
// label is gone before the other appears: out from 0 to 0.25 s, in from 0.25 to 0.5 s. Both nodes
// are held by reference and must live as long as the action.
Action* crossFade(Node& from, Node& to) {
    return call([&from, &to] {
        from.runAction(fadeOut(kProgressFadeDuration));
        to.runAction(sequence(delay(kProgressFadeDuration), fadeIn(kProgressFadeDuration)));
    });
}

}  // namespace

NPCProfileMenuFull::NPCProfileMenuFull() = default;

NPCProfileMenuFull::~NPCProfileMenuFull() {
    // One that was refused by the menu queue never leaves the scene.
    if (registered_) unregister();
}

NPCProfileMenuFull* NPCProfileMenuFull::create(const NPCProfile& npc, GalleryTab tab, MenuOpenCause cause) {
    return createObjectFunction<NPCProfileMenuFull>(npc, tab, cause);
}

bool NPCProfileMenuFull::init(const NPCProfile& npc, GalleryTab tab, MenuOpenCause cause) {
    // A failed layout returns before the registration, so registered_ is still false and the
    // destructor has nothing to take back.
    if (!initScreen("NPCMenuFull.plist")) return false;
    // Set before the menu is registered, because getNPCProfile() dereferences it for whoever
    // reaches the menu through ChatController.
    npc_ = &npc;
    ChatController::get().activeNPCMenu = this;
    registered_ = true;
    notificationBannersAllowed = true;
    shopOpensAtOnce = true;
    keepClearOfSafeArea();
    setAppearance(tab, cause);
    addObserver(kNotificationCollectibleBought, &NPCProfileMenuFull::updateProfileCompleted);
    return true;
}

void NPCProfileMenuFull::onExit() {
    QELLayer::onExit();
    // Done before the hint is shown, so that code run from there no longer finds this menu as the
    // active one.
    unregister();
    OnboardingController::get().showActiveHint();
}

void NPCProfileMenuFull::unregister() {
    registered_ = false;
    NPCProfileMenuFull*& active = ChatController::get().activeNPCMenu;
    // Another menu may have registered in the meantime, and its entry must stay.
    if (active == this) active = nullptr;
}

Handler NPCProfileMenuFull::getHandleForSelector(std::string_view name) {
    return select(name, {{"unmatchButtonClicked", &NPCProfileMenuFull::unmatchButtonClicked},
                         {"resetButtonClicked", &NPCProfileMenuFull::resetButtonClicked},
                         {"switchCounterpartsButtonClicked", &NPCProfileMenuFull::switchCounterpartsButtonClicked}});
}

void NPCProfileMenuFull::setHeaderState() {
    // gallery_ is null until addGallery() has run and stays so if the creation fails. The header
    // then hides the resources.
    const bool selling = gallery_ && gallery_->getShouldShowResources();
    setHeader(HeaderMenuState::Empty, selling ? HeaderRightState::ShowGems : HeaderRightState::HideResources);
}

bool NPCProfileMenuFull::isAICharacter() const {
    return dynamic_cast<const AICharactersProfile*>(npc_) != nullptr;
}

void NPCProfileMenuFull::keepClearOfSafeArea() {
    const float margin = IosFunctions::getSafeAreaTopMargin();
    if (margin <= 0) return;
    // The screen moves down by the top margin, but by no more than the scaled limit. If 120 scales
    // to 120, a margin of 47 shifts it by 47 and one of 150 by 120.
    const float shift = std::min(scaled(kLargestSafeAreaShift), margin);
    moveNodeByOffset(rootNode(), 0, -shift);
    Node& holder = node("galleryMenus");
    // The holder moved down with the root, so it loses the shift and the bottom margin in height:
    // 800 with a shift of 47 and a bottom margin of 34 leaves 719.
    setContentHeight(holder, holder.getContentSize().height - shift - IosFunctions::getSafeAreaBottomMargin());
}

void NPCProfileMenuFull::setAppearance(GalleryTab tab, MenuOpenCause cause) {
    shownAsPopup = true;
    node("resetButton").setVisible(true);
    NPCProfileMenuShort::setAvatarNodeAppearance(*this, *npc_);
    NPCProfileMenuShort::setName(*this, *npc_);
    // Comes after the name is set, as the dot is placed by the width of the name's text.
    placeOnlineDot();

    const int npcId = npc_->profileId;
    loveMeter_ = LoveMeterHandler::create(*this, kLoveMeterMargin, LoveMeterHandler::Location::NPCProfile);
    // The love meter follows an NPCState, which an AI character does not have, so it is given
    // null.
    loveMeter_->setNPC(isAICharacter() ? nullptr : NPCState::get(npcId));

    const StoryState story = GameScene::get().getStoryState();
    // While the story is being read or its conversation is at its end, the NPC cannot be unmatched
    // from here.
    if (story == StoryState::Reading || story == StoryState::ConversationEnd) node("unmatchButton").setVisible(false);

    addGallery(tab, cause);
    updateProfileCompleted();
    progressIdleAnimation();
    node("switchCounterpartsButton")
        .setVisible(isAICharacter() ? AICharactersController::get().shouldShowSwitchCounterpartsButton(npcId)
                                    : MatchController::get().shouldShowSwitchCounterpartsButton(npcId));
}

void NPCProfileMenuFull::placeOnlineDot() {
    const auto& name = node<Label>("nameLabel");
    // Half the text width is taken off because the label's position is taken as the middle of the
    // name. A name at 300 with a text 120 wide puts the dot at 300 - 60 - 10 = 230.
    node("onlineStatus").setPositionX(name.getPositionX() - getLabelTextWidth(name) / 2 - kOnlineDotGap);
}

void NPCProfileMenuFull::addGallery(GalleryTab tab, MenuOpenCause cause) {
    Node& holder = node("galleryMenus");
    // The size is read here once, so the holder must have its final height by now.
    gallery_ = GalleryMenu::create(holder.getContentSize(), tab, cause);
    if (!gallery_) return;
    gallery_->setPositionY(holder.getContentSize().height);
    holder.addChild(gallery_);
}

void NPCProfileMenuFull::attachLovePointsIconToAvatar(Node& icon) {
    // Leaving its old parent must not count as the end of the icon's flight.
    bool& pending = ConversationController::get().lovePointsAnimationRunning;
    pending = false;
    changeNodeParentAndKeepPositionConsideringAnchorPoint(icon, node("avatarNode"));
    pending = true;
}

void NPCProfileMenuFull::updateProfileCompleted() {
    node("progressBack").setVisible(!isAICharacter());
    const NPCState* state = NPCState::get(npc_->profileId);
    // An NPC without a state keeps the figures of the layout.
    if (isAICharacter() || !state) return;
    // The fraction is cut off for both, so 66.7 shows as 66 and the timer agrees with the number.
    const int percent = static_cast<int>(state->getProfileCompletedPercentage());
    node<ProgressTimer>("progressTimer").setPercentage(static_cast<float>(percent));
    setLabel("progressNumberLabel", LocalizedText::createFromInteger(percent, {}, "%"));
}

void NPCProfileMenuFull::progressIdleAnimation() {
    Node& number = node("progressNumberLabel");
    Node& text = node("progressTextLabel");
    // The number is up first, then the two take turns, one pause each, so a round lasts about 6 s.
    runAction(repeatForever(
        sequence(delay(kProgressPause), crossFade(number, text), delay(kProgressPause), crossFade(text, number))));
}

void NPCProfileMenuFull::unmatchButtonClicked() {
    // The callbacks copy the profile pointer, the id and the kind of character instead of
    // capturing this, so they still work if the menu is gone when the player answers.
    const auto logAnswer = [npc = npc_](std::string_view answer) {
        AnalyticsController::popupAnswered(kUnmatchPopupName, "Unmatch", answer, {}, {}, npc);
    };
    const auto onConfirm = [logAnswer, npcId = npc_->profileId, isAI = isAICharacter()] {
        logAnswer("UNMATCH");
        if (isAI) return AICharactersController::get().unmatchCharacter(npcId);
        ChatController::get().unmatchNPC(npcId, /*autoUnmatch=*/false);
    };
    auto* popup = IconGenericPopup::create(
        Sprite::create("icons_popup_unmatch.webp"), LocalizedText::createAndTranslate("Unmatch"),
        LocalizedText::createAndTranslate("Are you sure?"), LocalizedText::createAndTranslate("UNMATCH"), onConfirm,
        LocalizedText::createAndTranslate("CANCEL"), [logAnswer] { logAnswer("CANCEL"); }, /*fit=*/true);
    if (!popup) return;
    // The notification is not checked for its NPC, so any unmatching closes the popup.
    popup->addObserver(kNotificationNPCUnmatched, [popup] { popup->exitMenu(); });
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);

    constexpr int kNone = AnalyticsController::kNone;
    AnalyticsController::popupShown(kUnmatchPopupName, {}, {}, kNone, {}, kNone, kNone, npc_);
}

void NPCProfileMenuFull::resetButtonClicked() {
    // An AI character, or an NPC without a state, is reported with conversation index 0.
    const NPCState* state = isAICharacter() ? nullptr : NPCState::get(npc_->profileId);
    AnalyticsController::buttonClicked("ResetNPC", {}, {}, npc_, state ? state->getConversationIndex() : 0);
    // Nothing is reset yet: the popup asks first and starts the reset itself.
    HudLayer::get().showPopup(ResetNPCPopup::create(*npc_), Show::Queued, Duplicate::Allow);
}

void NPCProfileMenuFull::switchCounterpartsButtonClicked() {
    AnalyticsController::buttonClicked("SwitchCounterpart", {}, {}, npc_);
    if (const auto* character = dynamic_cast<const AICharactersProfile*>(npc_)) {
        AICharactersController::get().switchCounterpartsButtonClicked(*character);
    } else {
        MatchController::get().switchCounterpartsButtonClicked(*npc_);
    }
}
