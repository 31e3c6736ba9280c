#pragma once

#include "story/scene/bubbles/BaseConversationBubble.h"

class AnimatedLabelTTF;

enum class BubbleTailSide { Left = 0, Right = 1 };

/// A bubble that takes the size of its text, and types it in.
class BaseSpeechBubble : public BaseConversationBubble {
public:
    void animateBubble(Callback callback) override;
    void appendText(const std::string& text, Callback callback) override;
    void finishBubbleAnimation() override;
    void changeAnimatedText(const std::string& text) override;
    void resetBubbleLook() override;

protected:
    static void fadeAndScale(engine::Node& part, float factorX, float factorY, float wait);
    static void settle(engine::Node& part);

    bool initBubble(const std::string& text);
    virtual void animateHeader() = 0;
    virtual std::string_view getFontName() const { return "NotoSans-Regular"; }

private:
    void createLabel(const std::string& text);
    void layOut();
    void fadeOutOldText();
    engine::Action* getEnterAnimation();
    engine::Action* getResizeAnimation();

    engine::Size bubbleSize_;
    bool hasAppeared_ = false;
    AnimatedLabelTTF* textLabel_ = nullptr;
};

/// What a character says or thinks, under their name and with a tail to their side.
class TalkBubble : public BaseSpeechBubble {
public:
    static TalkBubble* create(const CharacterProfile* character, const std::string& text, bool thinking,
                              BubbleTailSide side);
    bool init(const CharacterProfile* character, const std::string& text, bool thinking, BubbleTailSide side);

    void resetBubbleLook() override;
    ConversationBubbleType getBubbleType() const override { return ConversationBubbleType::Talk; }
    bool checkIfCompatible(ConversationBubbleType type, int characterId, bool thinking) const override {
        return type == getBubbleType() && characterId == characterId_ && thinking == thinking_;
    }

private:
    void setTailSide(BubbleTailSide side);
    /// Shows the speaker's name. A name too wide for its plate widens it, up to the bubble's width less the plate's
    /// margin on each side, and shrinks beyond that.
    void showName(const CharacterProfile* character, BubbleTailSide side);
    void animateHeader() override;
    std::string_view getFontName() const override;

    int characterId_ = 0;
    bool thinking_ = false;
};

/// What the narrator says.
class NarrationBubble : public BaseSpeechBubble {
public:
    static NarrationBubble* create(const std::string& text);
    bool init(const std::string& text);

    void resetBubbleLook() override;
    ConversationBubbleType getBubbleType() const override { return ConversationBubbleType::Narration; }

private:
    void animateHeader() override;
};
