/*
 * Offers a debug popup for the running story: it toggles the note messages, changes love or date
 * points and opens a conversation by its id. init() finds the NPC being read and fills the labels,
 * and getHandleForSelector() connects the layout's button names to the methods. A change of points
 * is first held as pending, shown by refresh() as if already made, and only setLovePoints()
 * applies it and reports it to the server. getDate() settles which points are meant: the date's
 * during a date, otherwise the NPC's.
 */
#include "story/engine/navigation/ConversationDebugMenu.h"

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/touch/TextEntry.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/requests/QRSRegularStory.h"
#include "npcs/state/NPCState.h"
#include "settings/debug/DebugModifyNotePopup.h"
#include "settings/debug/DebugSettings.h"
#include "settings/debug/DebugSwitch.h"
#include "settings/popups/SmallGenericPopup.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/LeadingInteger.h"
#include "story/engine/navigation/ConversationNavigationController.h"

using namespace engine;

namespace {

constexpr Color4B kRazzmatazz{227, 11, 92, 255};
// Nine digits reach at most 999,999,999, which fits a 32-bit int; a tenth could overflow it.
constexpr int kLongestId = 9;

// The texts name what a press will do, so "Hide note saved" goes with the state in which the
// message is shown.
const DebugSwitch kNoteSaved{.flag = &DebugSettings::noteSavedShown,
                             .firstState = true,
                             .firstText = "Hide note saved",
                             .secondText = "Show note saved",
                             .label = "noteSavedLabel",
                             .button = "noteSavedButton",
                             .firstColor = kRazzmatazz};
const DebugSwitch kNoteSatisfied{.flag = &DebugSettings::noteSatisfiedShown,
                                 .firstState = true,
                                 .firstText = "Hide note satisfied",
                                 .secondText = "Show note satisfied",
                                 .label = "noteSatisfiedLabel",
                                 .button = "noteSatisfiedButton",
                                 .firstColor = kRazzmatazz};

// Accepts ASCII digits only, which also keeps a minus sign out of the id field.
bool isDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

void refuse(std::string reason) {
    HudLayer::get().showPopup(SmallGenericPopup::create({}, LocalizedText::createWithoutTranslating(std::move(reason)),
                                                        LocalizedText::createWithoutTranslating("Ok")),
                              Show::AtOnce);
}

}  // namespace

ConversationDebugMenu* ConversationDebugMenu::create() {
    return createObjectFunction<ConversationDebugMenu>();
}

bool ConversationDebugMenu::init() {
    // A layout that fails to load fails the whole popup, before any of its nodes are looked up.
    if (!initPopup("ConversationDebugMenu.plist")) return false;
    auto& reader = StoryReadingController::get();
    npcState_ = reader.getRegularConversationActiveNPCState();
    conversationField_ = replaceLabelWithEditBox(node<Label>("amountLabel"), isDigit, kLongestId, /*allowEmoji=*/false);
    setLabel("storyId", LocalizedText::createFromInteger(reader.getReadingStoryId()));
    setLabel("chapterId", LocalizedText::createFromInteger(ConversationController::get().getConversationId()));
    // Opening a conversation needs an NPC, and skipToConversation() dereferences npcState_
    // unchecked, so the button is hidden without one.
    node("conversationBtn").setVisible(npcState_ != nullptr);
    // Levels belong to love points, not date points; increaseLoveLevel() also does nothing during
    // a date.
    node("lovePointsPlusLevelButton").setVisible(!getDate());
    refresh();
    return true;
}

Handler ConversationDebugMenu::getHandleForSelector(std::string_view name) {
    using Menu = ConversationDebugMenu;
    // These names must match the selectors in the popup's layout exactly.
    return select(name, {{"noteSavedClicked", &Menu::noteSavedClicked},
                         {"noteSatisfiedClicked", &Menu::noteSatisfiedClicked},
                         {"modifyNoteClicked", &Menu::modifyNoteClicked},
                         {"reduceLovePoints", &Menu::reduceLovePoints},
                         {"increaseLovePoints", &Menu::increaseLovePoints},
                         {"increaseLoveLevel", &Menu::increaseLoveLevel},
                         {"setLovePoints", &Menu::setLovePoints},
                         {"openConversationButtonClicked", &Menu::openConversationButtonClicked}});
}

// Null both when there is no conversation and when there is one but no date, so callers need a
// single check.
ConversationState* ConversationDebugMenu::getDate() {
    ConversationState* state = ConversationController::get().getCurrentConversationState();
    return state && state->onADate ? state : nullptr;
}

void ConversationDebugMenu::refresh() {
    kNoteSaved.show(*this);
    kNoteSatisfied.show(*this);
    // Date points come first, then the NPC's, then 0. With 120 points and a pending change of 30,
    // the label reads 150.
    const int points = getDate() ? static_cast<int>(getDate()->datePoints) : npcState_ ? npcState_->lovePoints : 0;
    setLabel("lovePointsAmount", LocalizedText::createFromInteger(points + pendingChange_));
}

void ConversationDebugMenu::noteSavedClicked() {
    kNoteSaved.flip();
    refresh();
}

void ConversationDebugMenu::noteSatisfiedClicked() {
    kNoteSatisfied.flip();
    refresh();
}

void ConversationDebugMenu::modifyNoteClicked() {
    HudLayer::get().showPopup(DebugModifyNotePopup::create(), Show::AtOnce);
    exitMenu();
}

void ConversationDebugMenu::increaseLoveLevel() {
    // Replaces any pending change instead of adding to it, so pressing twice still asks for one
    // level.
    if (npcState_ && !getDate()) setPendingChange(npcState_->getLovePointsNeededForLevelUp());
}

void ConversationDebugMenu::setPendingChange(int points) {
    pendingChange_ = points;
    refresh();
}

// Changes the local points and then reports the same amount to the server, for the date if there
// is one and otherwise for the NPC.
void ConversationDebugMenu::setLovePoints() {
    if (pendingChange_ == 0) return;
    if (ConversationState* date = getDate()) {
        date->addDatePoints(pendingChange_);
        QRSRegularStory::get().debugDatePointsChanged(date->conversationId, pendingChange_);
    } else if (npcState_) {
        StoryReadingController::get().addLoveInterestPoints(pendingChange_, /*announce=*/true);
        QRSRegularStory::get().debugLovePointsChanged(npcState_->getNPCId(), pendingChange_);
    }
    // Cleared after applying, so that a second press does not add the same change again.
    setPendingChange(0);
}

void ConversationDebugMenu::openConversationButtonClicked() {
    // A field without a number becomes 0, which skipToConversation() refuses as invalid.
    skipToConversation(leadingInteger(conversationField_->getString()).value_or(0));
}

// Needs npcState_. The id is refused if it is below 1, not among the NPC's conversations, or
// already the current one; nothing is changed until all three checks have passed.
void ConversationDebugMenu::skipToConversation(int conversationId) {
    NPCState& npc = *npcState_;
    if (conversationId < 1) return refuse("Invalid conversation id");
    if (std::ranges::count(npc.npcProfile->conversations, conversationId) == 0) {
        return refuse("NPC does not have a conversation with the given id");
    }
    if (conversationId == ConversationController::get().getConversationId()) {
        return refuse("You are already in a conversation with the given id");
    }
    // A conversation still in progress is ended first, before the next one is prepared.
    if (GameScene::get().getStoryState() != StoryState::ConversationEnd)
        ConversationNavigationController::skipConversation();
    // Read once, so the local state and the server are given the same time.
    const double now = QRSTime::currentTimeServer();
    npc.debugPrepareNextConversation(conversationId, now);
    QRSPlayer::get().debugPrepareNextConversation(npc.getNPCId(), conversationId, now);
    // Posted last, so listeners find the NPC with its next conversation already prepared.
    postNotification(kNotificationNPCOnlineStatusUpdated, &npc);
}
