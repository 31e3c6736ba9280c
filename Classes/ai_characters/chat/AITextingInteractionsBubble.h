#pragma once

#include "texting/bubbles/TextingBubble.h"

class AICharactersProfile;

/// The last bubble of a chat whose interactions have run out: a word from the character and the packages of more
/// (AIInteractionsOfferPopup). Its shadow reaches down behind the answer area, so that the thread seems to end here.
class AITextingInteractionsBubble : public TextingBubble {
public:
    /// `onPurchased` runs after a package was bought.
    static AITextingInteractionsBubble* create(const AICharactersProfile& profile, Callback onPurchased);
    bool init(const AICharactersProfile& profile, Callback onPurchased);

    /// How far below the bubble the shadow reaches.
    void setBackgroundShadowHeight(float extra);

private:
    void setAppearance(const AICharactersProfile& profile, Callback onPurchased);

    float bottomShadowHeight_ = 0;
};
