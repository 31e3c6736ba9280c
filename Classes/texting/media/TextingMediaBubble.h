#pragma once

#include "store/rewards/RewardType.h"
#include "texting/bubbles/EmojiBubble.h"
#include "texting/bubbles/TextingBubble.h"

class CollectibleProfile;
class LovePointsAnimatedIcon;
class StoryInstructionProfile;

/// A photo, voice message or clip in the thread. One that the player does not own arrives blurred, with its price, and
/// is unveiled in place when it is bought. While one that is for sale is in sight, the header shows the gem balance.
class TextingMediaBubble : public TextingBubble, public EmojiBubble {
public:
    TextingMediaBubble();
    ~TextingMediaBubble() override;

    /// Locked, and not free.
    bool isForSale() const { return price_ > 0; }
    /// Whether it matters that the bubble is in sight.
    bool shouldTraceBubble() const { return isForSale() || playing_; }
    bool isOnScreen() const;
    /// For the thread to call when it has moved.
    void onBubbleMoved();
    virtual std::string getAnalyticType() const = 0;

    BubblePosition getBubblePosition() const override { return BubblePosition::Left; }
    void hideTail(float duration) override { setTailVisibility(false, duration); }
    void showTail(float duration) override { setTailVisibility(true, duration); }

    EmojiChoice& getEmojiChoice() const override { return *emojiChoice_; }
    int getInstructionId() const override;
    engine::Node& getEmojiParent() const override { return node("contentNode"); }
    bool isFromNPC() const override { return true; }

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::TextingMediaBubble; }
    void onEnter() override;
    void onExit() override;

protected:
    /// An unveiling takes two or three of these.
    static constexpr float kUnveilBeat = 0.2f;

    /// What a bubble shows. `emojiChoice` is a part of `message`.
    struct Content {
        StoryInstructionProfile& message;
        EmojiChoice& emojiChoice;
        const CollectibleProfile& collectible;
        RewardType ticket;
        bool alwaysFree = false;
    };

    /// The NPC being read, whose version of the medium is shown; 0 without one.
    static int getNPCId();

    bool initialize(std::string_view layoutFile, const Content& content);
    /// Shows a spinner while the medium's files are missing, and calls back once they are there.
    void whenDownloaded(Callback ready);
    /// With `animated`, the heart icon waits for the bubble's entrance.
    void setUnlockNodeAppearance(bool animated);
    /// Sends the unlock button off, taking `duration` for the last of it.
    void dismissUnlockMenu(float duration);
    virtual void onMediaUnlocked() = 0;
    /// Hides whatever would show through while the tail changes.
    virtual void setBgVisibility(bool /*visible*/) {}

    // Only one medium plays at a time, and none that is out of sight.
    void playSound(const std::string& event);
    /// False when nothing was playing.
    bool stopSound();
    virtual void stopPlaying() {}

    // For the game server
    void reportShown(bool animated, bool isHot = false) const;
    void reportOpened(bool isHot = false) const;

    const CollectibleProfile* collectible_ = nullptr;
    bool locked_ = false;
    bool alwaysFree_ = false;
    bool playing_ = false;
    bool tailShown_ = true;

private:
    void setPayNodeAppearance();
    void purchase();
    void onPurchased(int collectibleId);
    /// Returns what is to happen to the heart icon once the medium is unveiled.
    Callback releaseHeartIcon();
    LovePointsAnimatedIcon* findHeartIcon() const;

    void onBubbleLeftScreen();
    void onBubbleReturnedToScreen();
    void setTailVisibility(bool shown, float duration);
    void prepareForBubbleAnimation() override;
    void startBubbleAnimation() override;
    void reportView(std::string_view category, std::string_view type, bool isHot) const;

    engine::AutoManagedPtr<StoryInstructionProfile> message_;
    EmojiChoice* emojiChoice_ = nullptr;
    RewardType ticket_ = RewardType::None;
    int price_ = 0;  ///< Without a discount; 0 once it is unlocked.
    bool onScreen_ = false;
    bool entered_ = false;  ///< The entrance has come as far as the unlock button.
    float unlockMenuScale_ = 1;
};
