// Scrolling the thread, and the older chapters that scrolling up brings back.

#include <ranges>

#include "Base/touch/ScrollableLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "story/engine/profiles/StoryInstructionProfileShowMedia.h"
#include "story/engine/profiles/StoryInstructionProfileShowShortAudio.h"
#include "story/engine/profiles/StoryInstructionProfileShowSpine.h"
#include "texting/media/TextingMediaBubble.h"
#include "texting/thread/BubbleStack.h"
#include "texting/thread/TextingMenu.h"
#include "texting/thread/TextingMenuHeader.h"

using namespace engine;

namespace {

/// Whole chapters are loaded until the thread holds more bubbles than this.
constexpr int kEnoughBubbles = 20;

}  // namespace

// The position has changed, so the media bubbles hear of it and the down button is compared with
// it anew.
void TextingMenu::onScrollAction() {
    updateMediaBubbles();
    scroller_->refreshDownButton();
}

void TextingMenu::updateMediaBubbles() {
    for (TextingMediaBubble* bubble : mediaBubbles_) bubble->onBubbleMoved();
}

// Older chapters. Only a regular NPC has any: a thread of another dating mode starts empty.

void TextingMenu::onChatStarted() {
    const NPCState* npc = StoryReadingController::get().getRegularConversationActiveNPCState();
    if (!npc) return;
    // The header stays from one thread to the next, while the NPC goes offline and comes back.
    if (auto* header = TextingMenuHeader::get()) header->setAppearance();
    // This index is one past the next chapter to load, since the loop lowers it before use. With
    // the conversation at 3 it starts at 4, so chapter 3, the current one, comes first, then 2, 1
    // and 0.
    nextOlderChapterIndex_ = npc->getConversationIndex() + 1;
    partiallyLoadOldMessages();
}

void TextingMenu::partiallyLoadOldMessages() {
    const NPCState* npc = StoryReadingController::get().getRegularConversationActiveNPCState();
    // At 0 every chapter has been taken, and scrolling further up changes nothing.
    if (!npc || nextOlderChapterIndex_ < 1) return;

    loadingOldMessages_ = true;
    while (nextOlderChapterIndex_ > 0) {
        const int chapter = --nextOlderChapterIndex_;
        const auto* messages = ActiveConversationsState::get().getMessagesForStory(chapter, npc->getNPCId());
        // A chapter without messages adds no bubbles, but the index stays lowered, so the next
        // call does not ask for it again.
        if (!messages || messages->empty()) continue;

        // Chapters and their messages both run from newest to oldest, so each bubble is older than
        // the one made before it.
        for (StoryInstructionProfile* message : std::views::reverse(*messages)) {
            const EmojiChoice* reactions = showOldMessage(*message);
            // Only choices of chapters before the current one are kept, and only if they offer an
            // emoji. The key is the address of the choice inside the stored message: an equal copy
            // would not be found.
            if (reactions && !reactions->emojiIds.empty() && chapter < npc->getConversationIndex()) {
                unpickedEmojiChoiceChapters_[reactions] = chapter;
            }
        }
        // The size is tested between chapters, so none is cut in two. If the first brings 15
        // bubbles and the next 30, all 45 stay. Bubbles from earlier calls count too: once the
        // thread is past the limit, each call adds a single chapter that has messages.
        if (bubbles_->size() > kEnoughBubbles) break;
    }
    // One arrangement serves all the chapters just loaded, and the media bubbles are told after
    // it, when they have their places.
    bubbles_->arrange();
    loadingOldMessages_ = false;
    updateMediaBubbles();
}

// Shows the message by its kind, without animation. The result points into the message itself, and
// is null for a kind that has no bubble here.
const EmojiChoice* TextingMenu::showOldMessage(StoryInstructionProfile& message) {
    if (auto* line = dynamic_cast<Line*>(&message)) {
        StoryReadingController::get().expandNotes(line->text);
        animateTextingBubble(*line, {}, /*animated=*/false);
        return &line->emojiChoice;
    }
    if (auto* voiceNote = dynamic_cast<StoryInstructionProfileShowShortAudio*>(&message)) {
        showShortAudioBubble(*voiceNote, {}, /*animated=*/false);
        return &voiceNote->emojiChoice;
    }
    if (auto* medium = dynamic_cast<StoryInstructionProfileShowMedia*>(&message)) {
        showMediaBubble(*medium, {}, /*animated=*/false);
        return &medium->emojiChoice;
    }
    if (auto* clip = dynamic_cast<StoryInstructionProfileShowSpine*>(&message)) {
        showSpineBubble(*clip, {}, /*animated=*/false);
        return &clip->emojiChoice;
    }
    return nullptr;
}

// Empty for a choice of the current chapter, for one without emojis, and for one whose chapter has
// not been loaded.
std::optional<int> TextingMenu::getConversationIndexForUnpickedEmojiChoice(const EmojiChoice& choice) const {
    const auto found = unpickedEmojiChoiceChapters_.find(&choice);
    return found == unpickedEmojiChoiceChapters_.end() ? std::nullopt : std::optional(found->second);
}
