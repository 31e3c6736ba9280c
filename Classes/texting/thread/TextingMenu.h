#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "story/scene/ConversationMenu.h"
#include "texting/thread/ThreadScroller.h"
#include "texting/thread/ThreadSpace.h"
#include "texting/thread/TypingSpeed.h"

class BubbleStack;
class ChoiceMenu;
class NPCProfile;
class ScrollableLayer;
class StoryInstructionProfile;
class StoryInstructionProfileChoiceTexting;
class StoryInstructionProfileDialogueLineTexting;
class TextingBubble;
class TextingMediaBubble;
class TextingNewMessageBubble;
struct DialogueOption;
struct EmojiChoice;

/// A conversation shown as a text thread. The NPC's lines arrive after a while of typing; the player's wait in a reply
/// button until they are sent. Without a story, it is the chat of an NPC who is offline.
///
/// Throughout, a message that is not `animated` is an older one, which goes in at the top of the thread.
class TextingMenu : public ConversationMenu {
public:
    using Line = StoryInstructionProfileDialogueLineTexting;

    /// Its tag in the HUD's story node when it has no story.
    static constexpr int kOfflineTag = 10;

    static TextingMenu* create(StoryEngine* story);
    static TextingMenu* create();
    /// The open thread, or null. With `includeEnded`, a thread whose conversation has ended counts too.
    static TextingMenu* get(bool includeEnded);

    TextingMenu();
    ~TextingMenu() override;
    bool init(StoryEngine* story) override;
    bool init();

    // Life and touches: TextingMenu.cpp

    /// Puts back the saved messages of this chapter and the last few before it.
    void onChatStarted();
    void resumeConversationMenu() override;
    /// A thread saves nothing: it is rebuilt from the chat history.
    void saveMenu() override {}
    void listFields(FieldList&) override {}
    void prepareForEndDate(Callback callback) override;
    /// `offline` picks the delay of a chapter's end, during which the screen still takes touches.
    void exitMenuWithDelay(Callback beforeExit, Callback afterExit, bool offline);
    void exitMenu() override;

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::TextingMenu; }
    void setHeaderState() override;
    float getHintBubbleOffset() const override;
    void onEnter() override;

    bool isAcceptingTouches() const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void simulateTap() override;

    // Messages: TextingMenuMessages.cpp

    /// An animated line of the player's is offered as a reply, which continues the story itself.
    void animateTextingBubble(Line& line, Callback callback, bool animated);
    void showTypingDots(float duration, float delayAfter, Callback callback);
    /// Takes away the bubble that is being typed.
    void removeTypingBubble();
    /// Whether the NPC is typing.
    bool isBubblePending() const { return bubblePending_; }
    void showShortAudioBubble(StoryInstructionProfileShowShortAudio& message, Callback callback,
                              bool animated) override;
    void showMediaBubble(StoryInstructionProfileShowMedia& message, Callback callback, bool animated) override;
    void showSpineBubble(StoryInstructionProfileShowSpine& message, Callback callback, bool animated) override;

    /// How many seconds the NPC types before this line appears.
    float getBubbleTypingSpeed(const Line& line) const;
    void setTypingSpeed(float speed) { typing_.typingSpeed = speed; }
    std::string getLastBubbleText() const override;
    /// False while the new-messages separator shows.
    bool canExecuteInstruction() const override { return !newMessagesBubble_; }

    // Replies: TextingMenuReplies.cpp and TextingMenuFeedback.cpp

    void animateBaseChoice(StoryInstructionProfileBaseChoice& choice) override;
    bool playerResponseActive() const;
    static void hidePotentialLoveProgress();
    /// Flashes a message such as "Sam likes your answer!", with the screen blocked meanwhile.
    void createLikeMessageWithBackground(const LocalizedText& text, bool withHearts);
    static void createPinkHeartsParticles();
    static void removePinkHeartsParticles();

    // The chat of an NPC who is away: TextingMenuOffline.cpp

    /// An NPC who is merely `offline` can be invited back; one whose story has run out offers a notification.
    void updateOfflineOrNotifyStatus(const NPCProfile& npc, bool offline);
    void updateOfflineBubble(std::string_view shortName);

    // Scrolling and older chapters: TextingMenuScrolling.cpp

    /// Scrolls to the newest bubble, and then calls back.
    void scrollDown(Callback callback = {}) { scroller_->scrollDown(std::move(callback)); }
    bool isLoadingOldMessages() const { return loadingOldMessages_; }
    /// The chapter of an open reaction, if that is an older one than the NPC's current.
    std::optional<int> getConversationIndexForUnpickedEmojiChoice(const EmojiChoice& choice) const;

private:
    /// How a bubble comes into the thread.
    enum class Arrival {
        Older,     ///< At the top, as it is.
        AtOnce,    ///< At the bottom, as it is.
        Animated,  ///< At the bottom, with its own animation.
    };

    bool isLoaded() const { return bubbles_ != nullptr; }
    void setAppearance();
    void addSeasonalBackground();
    void addObservers();
    void refreshScrollableArea();
    /// Lets the thread end below the hint cards that lie over it, so that they cover no bubble.
    void keepClearOfHintCards();
    void clearThread();

    void createNPCBubble(Line& line, float typingTime, Callback callback, bool animated);
    void createPlayerBubble(Line& line, Callback callback, bool animated);
    void createNewMessageBubble(bool animated);
    void collapseNewMessageBubble(float duration);
    void addMediaBubble(TextingMediaBubble* bubble, Callback callback, bool animated);
    void showOnboardingHintForMedia(bool animated, bool unlocked) const;
    void showBubble(TextingBubble& bubble, Arrival arrival, Callback callback = {});
    void showAsNewBubble(TextingBubble& bubble, Callback callback);
    TextingBubble* createTypedBubble(Line& line, float typingTime);
    void emitTurnCompleted(const TextingBubble& bubble);
    float getBubbleMoveDuration() const;

    void addChoiceMenu();
    void createChoice(StoryInstructionProfileBaseChoice& choice);
    void showChoiceHint(const StoryInstructionProfileChoiceTexting& choice);
    void createPlayerTypingChoice(const std::string& text);
    void setChoiceButtonsAppearance();
    void makeRoomForHearts();
    std::string getChoiceLabelPrefix(int slot) const;
    void selectButton(int slot, bool pressed);
    void itemSelectionChanged(const engine::MenuItem* item);
    void pressTypedReply(bool pressed);
    void hideChoiceSlot(int slot);
    void placeReplyRowsAsLaidOut();
    void resetChoiceNodes(bool hideFree);
    void disablePlayerChoice(bool hideFree);
    void animateChoiceNode(bool raised, Callback callback = {});
    float getPanelDuration() const;
    void playerBubbleSelected();
    void optionSelected(int slot);
    void finalizeSelection(int slot, const std::string& lastText);
    void animateChoiceSelected(Line& line, Callback callback, Callback endCallback = {});

    void rewardOption(const DialogueOption& option);
    void showOnboardingFeedback(const DialogueOption& option) const;

    void updateOfflineFooter(const NPCProfile& npc);
    void updateOfflineChoice();
    void prepareForNotify();
    void updateNotifyMeFooter(const NPCProfile& npc);
    void updateNotifiedFooter(const NPCProfile& npc);
    void notifyMeClicked();

    void downClicked() { scrollDown(); }
    /// At once when the thread is at its newest bubble.
    void whenScrolledDown(Callback callback) { scroller_->whenScrolledDown(std::move(callback)); }
    void onScrollAction();
    void updateMediaBubbles();
    void partiallyLoadOldMessages();
    /// Returns the message's reactions; null for an instruction that has no bubble.
    const EmojiChoice* showOldMessage(StoryInstructionProfile& message);

    // The thread. The bubbles belong to the scene's tree.
    ThreadSpace space_;
    ScrollableLayer* scrollLayer_ = nullptr;
    std::unique_ptr<BubbleStack> bubbles_;
    std::vector<TextingMediaBubble*> mediaBubbles_;
    TextingBubble* animatingBubble_ = nullptr;
    TextingBubble* typingBubble_ = nullptr;  ///< Dots that turn into no text.
    TextingNewMessageBubble* newMessagesBubble_ = nullptr;
    bool bubblePending_ = false;
    TypingSpeed typing_;

    bool freshRun_ = true;  ///< Until the menu is resumed.
    int missedMessagesCount_ = 0;
    int turnIndex_ = 0;
    double lastTurnTime_ = 0;

    // The reply panel
    ChoiceMenu* choiceMenu_ = nullptr;
    std::vector<DialogueOption> options_;
    bool playerTypingChoiceActive_ = false;
    float choiceNodeRestY_ = 0;
    float choiceNodeRaisedY_ = 0;    ///< Above 0 where a golden reply's heart needs room (`makeRoomForHearts`).
    std::vector<float> replyRowYs_;  ///< Where the layout puts the rows, in the order of `kReplyRows`.

    // Scrolling
    std::optional<ThreadScroller> scroller_;
    bool touchMoved_ = false;
    int nextOlderChapterIndex_ = -1;  ///< The oldest chapter that is in the thread.
    bool loadingOldMessages_ = false;
    std::map<const EmojiChoice*, int> unpickedEmojiChoiceChapters_;
};
