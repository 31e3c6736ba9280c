#pragma once

#include "engine/Forward.h"

class QELLayer;
struct EmojiChoice;

/// The second base of a bubble that can carry a reaction. At the bubble's lower corner it shows the emojis that the
/// story offers, or the one that was chosen. An operation on a picker or badge that is not there does nothing.
class EmojiBubble {
public:
    virtual EmojiChoice& getEmojiChoice() const = 0;
    virtual int getInstructionId() const = 0;
    virtual engine::Node& getEmojiParent() const = 0;
    virtual bool isFromNPC() const = 0;

protected:
    ~EmojiBubble() = default;

    /// The badge of a chosen reaction, or else the picker of an offered one.
    void createEmoji();
    void prepareEmojiForAnimation();
    void animateEmojiAppear();

private:
    void createEmojiIcon();
    void createEmojiChoice();
    void keepPickerOnScreen(const QELLayer& picker) const;
    void setEmojisAppearance(const QELLayer& picker);
    void prepareEmojiIconForAnimation();
    void prepareEmojiChoiceForAnimation();
    void animateEmojiIconAppear();
    void animateEmojiChoiceAppear();
    void onEmojiPicked(int emojiId);

    engine::Node* findBadge() const;
    QELLayer* findPicker() const;
};
