#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Base/layout/QELLayer.h"
#include "Base/localization/LocalizedText.h"
#include "ai_characters/state/AITextingResponseType.h"
#include "texting/thread/ThreadScroller.h"
#include "texting/thread/ThreadSpace.h"
#include "texting/thread/TypingSpeed.h"

class AICharactersProfile;
class AITextingInteractionsBubble;
class BubbleStack;
class ChoiceMenu;
class ScrollableLayer;
class StoryInstructionProfileDialogueLineTexting;
class TextingBubble;
struct DialogueOption;

/// Posted whenever the answer mode is set. Carries a float: how far the offer bubble's shadow must reach below the
/// list to sit behind the answer area.
inline constexpr std::string_view kNotificationAITextingMenuInputModeSet = "aiTextingMenuInputModeSet";

/// Why the player cannot answer now. The answer area takes answers only while none of them holds.
enum class AITextingInputDisableReason {
    OutOfInteractions = 0,
    ConnectionLost = 1,
    WaitingForAnswer = 2,
    TriggerPending = 3,
    ResponseTypeNotChosen = 4,
    WaitingForChoices = 5,
};

/// What the banner above the chat can say. The highest that holds is shown.
enum class AITextingHint { LowInteractions = 0, ConnectionLost = 1, StoppedReconnecting = 2 };

/// The free chat with an AI character: the conversation as a thread of bubbles, and below it an answer area in which
/// the player types or picks one of two offered answers. It is a view of the chat that AICharactersController runs:
/// the controller creates and closes it, tells it of the connection, the budget and the offered answers, and the
/// screen hands every answer back to the controller. It keeps one AI text at a time on its way in; the others wait in
/// a queue, so that each bubble types and appears after the one before.
///
/// The flow is in AITextingMenu.cpp, the bubble list in AITextingMenuBubbles.cpp, the answer area in
/// AITextingMenuInput.cpp.
class AITextingMenu : public QELLayer {
public:
    using Line = StoryInstructionProfileDialogueLineTexting;

    /// Null when the layout cannot be loaded.
    static AITextingMenu* create(const AICharactersProfile* profile);

    AITextingMenu();
    ~AITextingMenu() override;
    bool init(const AICharactersProfile* profile);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::AITextingMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override;
    void onEnter() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // The flow, called by the controller: AITextingMenu.cpp

    /// The loading screen is about to close: shows the history and starts to listen.
    void onFinishLoadingMenu();
    void connectionStatusChanged(bool connected);
    void handleConnectionStoppedReconnecting();
    /// Adding a reason that holds already, or removing one that does not, changes nothing.
    void disableTextingInput(AITextingInputDisableReason reason);
    void enableTextingInput(AITextingInputDisableReason reason);
    bool isInputDisabledFor(AITextingInputDisableReason reason) const { return disableReasons_.contains(reason); }
    void addHintLowInteractions();
    /// No AI text waits, and no bubble plays its entrance.
    bool areAllAIMessagesProcessed() const;

    // The thread: AITextingMenuBubbles.cpp

    /// Puts up to 50 more stored interactions above the others.
    void displayOldMessages();
    /// The single offer of more interactions, at the end of the thread.
    void addInteractionsOfferBubble(const AICharactersProfile* profile);
    void removeInteractionsOfferBubble();

    // The answer area: AITextingMenuInput.cpp

    void setInputMode(AITextingResponseType mode);
    std::optional<AITextingResponseType> getInputMode() const { return inputMode_; }
    /// The relay has offered answers.
    void playerChoicesReceived();

    /// How many finished exchanges the thread shows, which tells the controller whether older ones must be shown or
    /// fetched.
    int displayedInteractionCount = 0;

private:
    // The flow
    void setAppearance();
    void addObservers();
    void showAnswerTypeMenu();
    void updateTextingInputEnableState();
    void addHint(AITextingHint hint);
    void removeHint(AITextingHint hint);
    void handleHints();
    void handleConnectionLost();
    void showSpinner(bool shown);
    void sendMessageClicked();
    void sendPlayerMessage(const std::string& text);
    void sendStep(const std::string& text);
    void aiMessageReceived(const std::string* text);
    void onInteractionFinished();
    void onAIMessageAnimationFinished();
    void completeInteraction();
    void openPlayerProfileMenu();
    void updateOfferPopupStoreAppear();
    void updateOfferPopupStoreRemove();

    // The thread
    void buildBubbleList();
    void createAITextBubble(const std::string& text);
    void createAndAnimatePlayerMessage(const std::string& text);
    void animateTextingBubble(Line& line, Callback callback, bool isNew);
    void createNPCBubble(Line& line, float typingSeconds, Callback callback, bool isNew);
    void onLastBubbleSizeChanged(float duration);
    void createPlayerBubble(Line& line, Callback callback, bool isNew);
    void showBubble(TextingBubble& bubble, Callback callback, bool append, bool animate);
    float getNewBubbleScaledHeight(const TextingBubble& bubble, bool animate) const;
    void setAllBubblePositions();
    float getBubbleTypingSpeed(const Line& line) const;
    void scrollDown(Callback callback = {});
    void downClicked() { scrollDown(); }
    void onScrollAction();

    // The answer area
    void initializeEditBox();
    void initializeChoicesMenu();
    void updateInputRelatedVisibilityAndPositions();
    void applyInputEnableState(bool enabled);
    void enablePlayerChoice();
    void disablePlayerChoice(bool hide);
    void showPlayerChoices(const std::vector<std::string>& answers);
    void checkConversationSteerChoicesCounter();
    void setChoiceButtonsAppearance();
    void activateButton(int index, const DialogueOption& option);
    void selectButton(int index, bool selected, bool keep);
    std::string getChoiceLabelPrefix() const;
    void optionSelected(int index);
    void finalizeSelection(int index);
    void animateChoiceSelected(const std::string& text);
    void animateChoiceNode(bool raise, Callback callback);
    float bubbleListBottom() const;
    /// Bubbles go out of sight at the top of the buttons that stand above the answer area at this height.
    void clipThreadAboveAnswerArea(float areaY);

    const AICharactersProfile* profile_ = nullptr;

    // The thread. The bubbles belong to "bubbleSpace".
    ThreadSpace space_;
    ScrollableLayer* scrollLayer_ = nullptr;
    std::unique_ptr<BubbleStack> bubbles_;
    std::optional<ThreadScroller> scroller_;
    TextingBubble* animatingBubble_ = nullptr;
    AITextingInteractionsBubble* offerBubble_ = nullptr;
    std::deque<std::string> aiMessageQueue_;
    bool firstMessageShown_ = false;
    TypingSpeed typing_;

    // The flow
    std::optional<AITextingResponseType> inputMode_;
    std::set<AITextingInputDisableReason> disableReasons_;
    std::set<AITextingHint> activeHints_;
    std::map<AITextingHint, LocalizedText> hintTexts_;
    bool stoppedReconnecting_ = false;
    /// The answer mode changed while the thread scrolled down before a send, which is dropped.
    bool sendCancelled_ = false;

    // The answer area
    engine::EditBox* editBox_ = nullptr;
    ChoiceMenu* choiceMenu_ = nullptr;
    std::vector<DialogueOption> options_;
    /// "short_" or "long_": the rows that both shown answers use.
    std::string choicePrefix_;
    float choiceNodeRestY_ = 0;
};
