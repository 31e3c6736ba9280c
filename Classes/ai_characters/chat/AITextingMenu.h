#pragma once

#include "Base/layout/QELLayer.h"
#include "ai_characters/state/AITextingResponseType.h"

class AICharactersProfile;

/// Why the answer input is off. The input works exactly while no reason is held.
enum class AITextingInputDisableReason {
    OutOfInteractions = 0,
    ConnectionLost = 1,
    WaitingForAnswer = 2,
    TriggerPending = 3,
    ResponseTypeNotChosen = 4,
    WaitingForChoices = 5,
};

/// The chat with an AI character: a passive view of the chat that AICharactersController runs. These are what the
/// controller calls.
class AITextingMenu : public QELLayer {
public:
    /// Null when the layout cannot be loaded.
    static AITextingMenu* create(const AICharactersProfile* profile);

    void setInputMode(AITextingResponseType type);
    /// The loading menu is about to close: show the history and start listening.
    void onFinishLoadingMenu();
    void connectionStatusChanged(bool connected);
    void handleConnectionStoppedReconnecting();
    void disableTextingInput(AITextingInputDisableReason reason);
    void enableTextingInput(AITextingInputDisableReason reason);
    void addHintLowInteractions();
    void addInteractionsOfferBubble(const AICharactersProfile* profile);
    /// Shows up to 50 more of the stored exchanges above those shown.
    void displayOldMessages();
    /// No text of the character waits to be shown and no bubble is still appearing.
    bool areAllAIMessagesProcessed() const;
    /// The active state's offered choices have changed.
    void playerChoicesReceived();

    /// How many finished exchanges the list shows.
    int displayedInteractionCount = 0;
};
