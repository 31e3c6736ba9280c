#pragma once

#include "Base/layout/QELLayer.h"

class CharacterProfile;

enum class ConversationBubbleType { Talk = 0, Narration = 1 };

/// What the stage shows a text in. It stays for as long as the next text is compatible with it.
class BaseConversationBubble : public QELLayer {
public:
    /// Null stands for the player.
    static LocalizedText getNameFromCharacter(const CharacterProfile* character);

    /// Shows the bubble and types its text. The callback runs once, when the whole text stands.
    virtual void animateBubble(Callback callback) = 0;
    virtual void appendText(const std::string& text, Callback callback) = 0;
    virtual void finishBubbleAnimation() = 0;
    virtual void changeAnimatedText(const std::string& /*text*/) {}
    /// Ends every animation but the typing.
    virtual void resetBubbleLook() {}

    virtual ConversationBubbleType getBubbleType() const = 0;
    virtual bool checkIfCompatible(ConversationBubbleType type, int /*characterId*/, bool /*thinking*/) const {
        return type == getBubbleType();
    }
};
