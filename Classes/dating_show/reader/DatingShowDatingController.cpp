// The way into a chapter (the loading screen and the download), its entrance and pauses, and the way out of it.

#include "dating_show/reader/DatingShowDatingController.h"

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/MenuType.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/QRSDatingShow.h"
#include "dating_show/menus/DatingShowChapterEndMenu.h"
#include "dating_show/menus/DatingShowEndMenu.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "dating_show/reader/DatingShowDownloadController.h"
#include "dating_show/reader/DatingShowLoadingMenu.h"
#include "shell/state/SaveGameController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/scene/ConversationMenu.h"

using namespace engine;

namespace {

double now() {
    return QRSTime::currentTimeServer();
}

DatingShowController& show() {
    return DatingShowController::get();
}

}  // namespace

// The show's state

DatingShowStoryState* DatingShowDatingController::getActiveDatingShowStoryState() const {
    return DatingShowState::get().getDatingShowStoryState(datingShowId);
}

DatingShowConversationState* DatingShowDatingController::getActiveDatingShowConversationState() const {
    DatingShowStoryState* story = getActiveDatingShowStoryState();
    return story ? story->getActiveDatingShowConversationState() : nullptr;
}

const DatingShowProfile* DatingShowDatingController::getDatingShowProfile() const {
    return GameProfile::get().getProfile(datingShowId, tables::kDatingShows);
}

ConversationState* DatingShowDatingController::dateConversationState() const {
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    return story ? story->activeConversationState.get() : nullptr;
}

// The id comes from the saved story, not from the datingShowId field, so it is -1 until the show
// has a story state. getReadingConversationIndex follows the same rule.
int DatingShowDatingController::getReadingStoryId() const {
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    return story ? story->datingShowId : -1;
}

int DatingShowDatingController::getReadingConversationIndex() const {
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    return story ? story->activeConversationIndex : -1;
}

// Indices start at 0, so with 8 conversations this holds when the next index is 7. Without a
// profile there is no count to compare with, and the answer is no.
bool DatingShowDatingController::isNextConversationBonus() const {
    const DatingShowProfile* profile = getDatingShowProfile();
    return profile && show().getNextConversationIndex() == profile->getConversationCount() - 1;
}

// Entering

void DatingShowDatingController::continueDating() {
    // A show that has no story state yet starts at chapter 0; the state itself is added later, in
    // onConversationLoadingFinished.
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    const int index = story ? story->activeConversationIndex : 0;
    showDatingShowLoadingMenu(index);
    // This is a reference into the UI state, so the assignment below changes the stored value.
    // Taking the maximum means that it never goes down: with 4 already noticed, continuing chapter
    // 2 leaves 4.
    int& noticed = DatingShowUIState::get().lastNoticedUnlockedConversationIndex;
    noticed = std::max(noticed, index);
}

void DatingShowDatingController::showDatingShowLoadingMenu(int chapterIndex) {
    // The conversation id is looked up when the loading menu runs this, not when the menu is
    // built. An index without a conversation is passed on as id 0.
    auto start = [this, chapterIndex] {
        DatingShowDownloadController::get().startConversationDownloading(
            show().getConversationIdForIndex(chapterIndex).value_or(0), chapterIndex, datingShowId);
    };
    std::function<void()> shown;
    // Popups are cleared and the main layer is switched to reading only when the player comes from
    // the main menu. In other story states the callback stays empty.
    if (GameScene::get().getStoryState() == StoryState::MainMenu) {
        shown = [] {
            HudLayer::get().clearAllPopups();
            MainLayer::get().setupForReadingDisplay();
        };
    }
    auto* menu = DatingShowLoadingMenu::create(
        {.onStart = std::move(start),
         .onShown = std::move(shown),
         .onFinished = [this] { onConversationLoadingFinished(); },
         .fadeIn = HudLayer::get().isMenuOpenInBackground(MenuType::DatingShowIntroMenu)});
    HudLayer::get().clearStoryNodeAndAddChild(menu);
}

void DatingShowDatingController::onConversationLoadingFinished() {
    // The show can stop running while the loading screen is up, so this is checked before any
    // state is created; the player then goes to the intro menu instead of the chapter.
    if (!show().featureRunning) return show().tryOpenIntroMenu();
    DatingShowStoryState* story = getActiveDatingShowStoryState();
    // On the first entry there is no saved story yet. It has to exist before the next line, which
    // takes the chapter index from it.
    if (!story) story = &DatingShowState::get().addDatingShowStoryState(datingShowId);
    const int conversationId = show().getConversationParametersForIndex(story->activeConversationIndex).conversationId;
    // Remembers whether the conversation state is new. If the story refuses the chapter, only a
    // state created here is removed; one from a chapter already in progress must survive, or the
    // player would lose their place.
    const bool created = !story->activeConversationState;
    if (created) story->createConversationState(conversationId, getDatingShowProfile()->npcIds);
    // Set before activateConversation, so that this controller already counts as active while the
    // story starts the chapter. It is taken back below if the chapter is refused.
    active = true;
    if (StoryReadingController::get().activateConversation(datingShowId, conversationId)) return;
    // The story refused the chapter (with its own alert): the show must not keep the story's calls.
    active = false;
    if (created) story->removeActiveConversationState();
    show().tryOpenIntroMenu();
}

void DatingShowDatingController::startConversation() {
    if (ConversationState* state = dateConversationState())
        ConversationController::get().startOrResumeConversation(*state, datingShowId, std::nullopt);
}

// The story id passed in is left unused: the server identifies the chapter by the show's id and
// the chapter's index. Both come from this controller.
void DatingShowDatingController::reportConversationEntered(double time, ConversationState& state, int, int loading) {
    QRSDatingShow::get().conversationEntered(time, {.showId = datingShowId, .index = getReadingConversationIndex()},
                                             state, loading);
}

void DatingShowDatingController::resumeStory() {
    const ConversationState* state = dateConversationState();
    // Coming back to a chapter is reported as entering it again, with a loading time of 0 because
    // nothing was loaded. Nothing is sent once the show has stopped or when no conversation is
    // held.
    if (show().featureRunning && state) {
        QRSDatingShow::get().conversationEntered(
            now(), {.showId = datingShowId, .index = getReadingConversationIndex()}, *state, 0);
    }
}

void DatingShowDatingController::reportPaused(double time, ConversationState& state) {
    QRSDatingShow::get().conversationPaused(time, datingShowId, state);
}

void DatingShowDatingController::sendConversationResetRequest(int) {
    QRSDatingShow::get().resetToConversationIndex(now(),
                                                  {.showId = datingShowId, .index = getReadingConversationIndex()});
}

// Builds the conversation state anew under the same conversation id, so the chapter index stays as
// it is. If the profile is gone, the new state gets an empty list of contestants.
void DatingShowDatingController::resetActiveConversationState() {
    DatingShowStoryState* story = getActiveDatingShowStoryState();
    if (!story) return;
    const DatingShowProfile* profile = getDatingShowProfile();
    story->createConversationState(story->getActiveConversationId(), profile ? profile->npcIds : std::vector<int>{});
}

void DatingShowDatingController::exitToMainMenu() {
    show().tryOpenIntroMenu();
}

// Leaving

void DatingShowDatingController::endConversation() {
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    if (!story) return;
    // Reported before recordChapterEnd, because the index and the conversation id must still be
    // those of the chapter that has just ended.
    QRSDatingShow::get().conversationFinished(now(), {.showId = datingShowId, .index = story->activeConversationIndex},
                                              story->getActiveConversationId());
    ConversationMenu* menu = stopDateStory();
    // recordChapterEnd drops the conversation state, and with it the way to the menu through the
    // engine. From then on getActiveConversationMenu finds the menu through this weak reference.
    finishedChapterMenu_ = menu;
    recordChapterEnd();
    // Without a menu the chapter's end is still reported and recorded; only the end menus are left
    // out.
    if (!menu) return;
    // The callback captures this pointer by value, which keeps the menu alive until
    // afterChapterEnd uses it.
    const AutoManagedPtr<ConversationMenu> held(menu);
    menu->prepareForEndDate([this, held] { afterChapterEnd(*held); });
}

void DatingShowDatingController::recordChapterEnd() {
    // The server has the chapter as finished from here on, so the saved game has it so too, whenever the game is cut
    // off: a chapter still held would be resumed, and would end and be reported again. The scene that is still on
    // screen holds its conversation until the player leaves the chapter's end.
    DatingShowStoryState* story = getActiveDatingShowStoryState();
    if (!story) return;
    // Progress moves on only while the show is running, but the conversation state is let go below
    // in either case.
    if (show().featureRunning) {
        const double time = now();
        story->onDatingShowConversationEnd(time);
        // Read after the end has been entered in the story, since the next index depends on that
        // progress.
        const int next = show().getNextConversationIndex();
        // A chapter that is already unlocked is not scheduled or unlocked again. With 3 as the
        // last unlocked index, a next index of 4 goes on, while 3 or lower changes nothing. A
        // locked chapter gets its waiting time; an open one is unlocked at once and marked as
        // noticed.
        if (next > story->lastUnlockedConversationIndex) {
            if (show().isNextConversationLocked()) {
                show().scheduleNextConversation(time, /*silent=*/false);
            } else {
                show().onNextConversationUnlocked(*story, {.time = time, .index = next, .markNoticed = true});
            }
        }
    }
    story->removeActiveConversationState();
}

// Chooses what follows the chapter. With 8 conversations, a next index of 7 is the bonus date, so
// the show end menu opens with the bonus and final choice taken from the story. When there is no
// next conversation, the same menu opens with the bonus as unlocked and no choice. In other cases
// the chapter end menu opens.
void DatingShowDatingController::afterChapterEnd(ConversationMenu& menu) {
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    if (!show().featureRunning || !story) {
        // When the show has stopped or its story is gone, no end menu will follow that could clear
        // the scene, so it is cleared here before the intro menu opens.
        clearConversationMenuAndScene(menu);
        return show().tryOpenIntroMenu();
    }
    if (!show().getNextConversationId()) return showDatingShowEndMenu(true, std::nullopt);
    if (isNextConversationBonus())
        return showDatingShowEndMenu(story->isBonusSceneUnlocked(), story->getFinalChoiceNPCId());
    showDatingShowChapterEndMenu();
}

void DatingShowDatingController::showDatingShowChapterEndMenu() {
    HudLayer::get().showMenu(DatingShowChapterEndMenu::create(), Show::Queued);
}

void DatingShowDatingController::showDatingShowEndMenu(bool bonusUnlocked, std::optional<int> finalChoice) {
    HudLayer::get().showPopup(DatingShowEndMenu::create(bonusUnlocked, finalChoice), Show::Queued, Duplicate::Allow);
}

// While a conversation with an engine is held, the engine's menu is the answer. After the
// chapter's end this falls back on the finished menu, which is null once that screen is gone.
ConversationMenu* DatingShowDatingController::getActiveConversationMenu() const {
    const ConversationState* state = dateConversationState();
    if (const StoryEngine* story = state ? state->getEngine() : nullptr) return story->getMenu();
    return static_cast<ConversationMenu*>(finishedChapterMenu_.get());
}

void DatingShowDatingController::clearActiveConversationMenuAndSceneIfNeeded() {
    if (ConversationMenu* menu = getActiveConversationMenu()) clearConversationMenuAndScene(*menu);
}

void DatingShowDatingController::clearConversationMenuAndScene(ConversationMenu& menu) {
    TimedDatingController::clearConversationMenuAndScene(menu);
    finishedChapterMenu_ = {};
    // After a normal end the state has already been removed by recordChapterEnd. This covers a
    // chapter that is cleared while its conversation is still held.
    if (DatingShowStoryState* story = getActiveDatingShowStoryState()) story->removeActiveConversationState();
}
