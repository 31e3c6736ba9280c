// The instructions of the text thread, and those that play sounds.

#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/SaveGameController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/instructions/Instructions.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// Null while the stage, or no menu at all, is showing; callers use this to tell the two kinds of
// menu apart.
TextingMenu* threadOf(const StoryEngine& story) {
    return dynamic_cast<TextingMenu*>(story.getMenu());
}

/// Moves on from a message, which thereby becomes part of the chat's history.
StoryEngine::Callback delivered(StoryEngine& story, StoryInstructionProfile& message) {
    return story.whileAtThisStep(
        [&story, &message] { story.next([&message] { ActiveConversationsState::get().rememberProfile(message); }); });
}

// Skips an unknown NPC and media already bought. The server is told only if the media was really
// added, so showing it again need not send another request.
void discover(int npcId, int mediaId, TextingMessageType type) {
    NPCState* npc = NPCState::get(npcId);
    if (!npc || npc->isCollectibleBought(mediaId)) return;
    // Audio is the one type for which skipDiscovered is false.
    if (npc->addToDiscoveredCollectibles(mediaId, /*skipDiscovered=*/type != TextingMessageType::Audio)) {
        QRSPlayer::get().textingMediaDiscovered(QRSTime::currentTimeServer(), npcId, mediaId, static_cast<int>(type));
    }
}

// A visible menu shows the bubble and moves on when it is done. A hidden one delivers at once if
// messages arrive unread; otherwise nothing is delivered and the story stays at this message.
template <class Media, class ShowBubble>
void send(StoryEngine& story, Media& media, TextingMessageType type, ShowBubble showBubble) {
    NPCState* sender = NPCState::get(media.characterId);
    if (sender && story.skipNPCTextAnimation) sender->onMissedMessageMedia(type);

    if (ConversationMenu* menu = story.getMenu(); menu && menu->isVisible()) {
        (menu->*showBubble)(media, delivered(story, media), /*animated=*/true);
    } else if (story.skipNPCTextAnimation) {
        delivered(story, media)();
    }
}

// Undoes startTextingMenu(): the stage kept as the old menu becomes the engine's menu again,
// rejoins the scene and resumes. Touches, switched off when it was set aside, come back last.
void returnToStage(StoryEngine& story) {
    ConversationMenu* stage = story.getOldMenu();
    story.setMenu(stage);
    stage->setEngine(&story);
    HudLayer::get().getStoryNode().addChild(stage);
    stage->resumeConversationMenu();
    stage->setTouchEnabled(true);
}

}  // namespace

void startTextingMenu(StoryEngine& story) {
    ConversationMenu& leaving = *story.getMenu();
    // Only a stage is saved and kept for later. If a thread is already open, it is simply
    // replaced, and the old menu still points to the last stage.
    if (!threadOf(story)) {
        leaving.setTouchEnabled(false);
        leaving.hideCharacter();
        // Must precede the removals below, or there would be nothing left on the stage to save.
        leaving.saveMenu();
        leaving.removeEverything(/*keepBubble=*/false);
        leaving.removeAllActors();
        story.setOldMenu(&leaving);
    }
    leaving.exitMenu();

    TextingMenu* thread = TextingMenu::create(&story);
    // The engine gets the new thread before onChatStarted(), so whatever that call reaches through
    // the engine finds this thread and not the one leaving.
    story.setMenu(thread);
    HudLayer::get().getStoryNode().addChild(thread);
    thread->onChatStarted();
    if (NPCState* npc = RegularDatingController::get().getActiveNPCState())
        npc->sendNotificationsForUpdatedLovePoints(/*announce=*/false);
}

void StoryInstructionStartTextingMenu::execute() {
    startTextingMenu(story_);
    story_.next();
}

void StoryInstructionEndTextingMenu::execute() {
    TextingMenu* thread = threadOf(story_);
    // Outside a visible thread nothing happens here, and next() is not called either.
    if (!thread || !thread->isVisible()) return;
    // onEndTextingMenu() stands first so that it is called in every case; the engine's position
    // matters only if it returns true.
    const bool offline =
        StoryReadingController::get().onEndTextingMenu(thread->getLastBubbleText()) && story_.isAtLastInstruction();
    // Saves before moving on, so the save is made while the story is still at this step.
    const auto goOn = [&story = story_] {
        SaveGameController::get().save();
        story.next();
    };
    // Two callbacks: the first brings the stage back, the second saves and goes on.
    thread->exitMenuWithDelay(story_.whileAtThisStep([&story = story_] { returnToStage(story); }),
                              story_.whileAtThisStep(goOn), offline);
}

void StoryInstructionEndTextingMenu::updateSkipNPCTextAnimation() {
    story_.skipNPCTextAnimation = false;
}

// Messages

void StoryInstructionDialogueLineTexting::execute() {
    auto& dating = RegularDatingController::get();
    // Without an active NPC the text is shown unexpanded and no love points are added.
    if (NPCState* npc = dating.getActiveNPCState()) {
        profile_.text = dating.expandNotes(profile_.text, *npc);
        if (profile_.gainLovePoints != 0) dating.addLovePointsForDialogueLine(profile_.gainLovePoints, profile_.id);
        // Counted as missed whether or not the thread is visible; the flag alone decides.
        if (story_.skipNPCTextAnimation) npc->onMissedMessage(profile_.text);
    }
    // Follows the same three cases as send(), but needs a real text thread and not just a visible
    // menu.
    if (TextingMenu* thread = threadOf(story_); thread && thread->isVisible()) {
        thread->animateTextingBubble(profile_, delivered(story_, profile_), /*animated=*/true);
    } else if (story_.skipNPCTextAnimation) {
        delivered(story_, profile_)();
    }
}

void StoryInstructionDialogueLineTexting::skipExecute() {
    rememberSkippedLine(story_);
    story_.next();
}

void StoryInstructionDialogueLineTexting::updateSkipNPCTextAnimation() {
    if (profile_.character == 0) story_.skipNPCTextAnimation = false;
}

void StoryInstructionShowShortAudio::execute() {
    // Unlike media and spines, short audio is sent without being recorded as discovered.
    send(story_, profile_, TextingMessageType::Audio, &ConversationMenu::showShortAudioBubble);
}

void StoryInstructionShowShortAudio::skipExecute() {
    stopFastForwarding();
    execute();
}

void StoryInstructionShowMedia::execute() {
    // Done before sending, because a hidden thread may deliver the message and move the story on
    // within send().
    discover(profile_.characterId, profile_.mediaId, profile_.messageType);
    send(story_, profile_, profile_.messageType, &ConversationMenu::showMediaBubble);
}

void StoryInstructionShowMedia::skipExecute() {
    stopFastForwarding();
    execute();
}

void StoryInstructionShowSpine::execute() {
    discover(profile_.characterId, profile_.mediaId, TextingMessageType::Video);
    send(story_, profile_, TextingMessageType::Video, &ConversationMenu::showSpineBubble);
}

void StoryInstructionShowSpine::skipExecute() {
    stopFastForwarding();
    execute();
}

void StoryInstructionShowTypingDots::execute() {
    TextingMenu* thread = threadOf(story_);
    // While messages arrive unread nobody is watching, so there is no wait for the dots.
    if (!thread || story_.skipNPCTextAnimation) return story_.next();
    thread->showTypingDots(profile_.duration, profile_.delay, story_.continuation());
}

void StoryInstructionShowTypingDots::skipExecute() {
    story_.next();
}

void StoryInstructionSetTypingSpeed::execute() {
    if (TextingMenu* thread = threadOf(story_)) thread->setTypingSpeed(profile_.speed);
    story_.next();
}

// Sounds

void StoryInstructionWwisePlayAmbientEffect::execute() {
    // The delay is left to Wwise; next() is called without waiting for it.
    WwiseWrapper::get().playAmbientEffect(profile_.name, profile_.delay);
    story_.next();
}

void StoryInstructionWwisePlayMusicEffect::execute() {
    WwiseWrapper::get().playMusicEffect(profile_.name, profile_.delay);
    story_.next();
}

void StoryInstructionWwisePlaySoundEffect::execute() {
    WwiseWrapper::get().playInChapterSoundEffect(profile_.name, profile_.delay);
    story_.next();
}

void StoryInstructionWwiseSetState::execute() {
    // Recorded in the conversation's state as well as applied, so the two agree on the current
    // value.
    ConversationController::get().getCurrentConversationState()->setWwiseState(profile_.group, profile_.name);
    WwiseWrapper::get().setState(profile_.group, profile_.name);
    story_.next();
}

void StoryInstructionWwiseSetSwitch::execute() {
    ConversationController::get().getCurrentConversationState()->setWwiseSwitch(profile_.group, profile_.name);
    WwiseWrapper::get().setSwitch(profile_.group, profile_.name);
    story_.next();
}
