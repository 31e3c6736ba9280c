/*
 * Plays chapters in which Sam sends photos, voice messages and clips, and checks what unlocking
 * costs and earns, how the media play, and what is left after a restart. Each test describes its
 * media as instructions, which receive() puts into Sam's chapter and plays until the closing reply
 * is offered. From there the test taps the bubbles and compares gems, love points, server requests
 * and visible nodes.
 */
#include <fmt/format.h>

#include "Base/content/GameProfile.h"
#include "Base/layout/QELLayer.h"
#include "npcs/records/PhotoProfile.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardType.h"
#include "story/conversation/ConversationController.h"
#include "story/meters/LovePointsAnimatedIcon.h"
#include "tests/texting/ChatTest.h"

using testing::ElementsAre;

namespace {

class Media : public ChatTest {
protected:
    // The instruction ends in a comma, so several can be joined with + but something without one
    // has to follow, which receive() sees to. A photo has messageType 1 and a voice message 2
    // under "show_media"; the other types here leave it at 0.
    static std::string medium(const std::string& type, int mediaId, int messageType = 0) {
        return R"({"type": ")" + type + R"(", "characterId": 1001, "mediaId": )" + std::to_string(mediaId) +
               R"(, "messageType": )" + std::to_string(messageType) + "},";
    }
    static std::string photo(int mediaId = 50001) { return medium("show_media", mediaId, 1); }

    // "Bye!" being offered means that the chapter got through the media before it. It is not sent,
    // so the chapter stays open while the test goes on.
    void receive(const std::string& media, const SamplePlayer& sample = chattingWithSam()) {
        letSamWrite(media + playerLine("Bye!"));
        start(sample);
        greetSam();
        player.until("Bye!");
        player.wait(1.5);
    }

    /// The look of the heart badge on a locked bubble of that class: the number of its layout's group that shows.
    int heartLookOn(std::string_view bubbleClass) {
        // The bubble has to be in view first. The result is -1 both without a heart and with one
        // that shows none of variant_0 to variant_4.
        player.scrollTo(bubbleClass);
        const auto* heart = player.node<QELLayer>(bubbleClass)
                                .node("lovePointsNode")
                                .getChildByTag<QELLayer>(LovePointsAnimatedIcon::kTag);
        if (!heart) return -1;
        for (int look = 0; look < 5; ++look) {
            if (heart->node(fmt::format("variant_{}", look)).isVisible()) return look;
        }
        return -1;
    }
};

TEST_F(Media, APhotoUnlocksForItsPriceAndStaysUnlocked) {
    receive(photo());
    screenshot("photo_locked");
    EXPECT_EQ(player.textOf("priceLabel"), "20");
    player.tap("unlockButton");
    player.wait(15);
    screenshot("photo_unlocked");

    // The sample player has 100 gems, and the price of 20 leaves 80.
    EXPECT_EQ(player.gems(), 80);
    EXPECT_THAT(server.requests(RequestType::TextingMediaPurchased), ElementsAre(HasField("costGems", 20)));
    EXPECT_EQ(NPCState::get(kSam)->lovePoints, 4);
    EXPECT_FALSE(ConversationController::get().lovePointsAnimationRunning);

    // The purchase has to come back from what was saved, so the bubble is there without its
    // button.
    restart();
    openChat();
    player.until("TextingImageBubble");
    EXPECT_FALSE(player.sees("unlockButton"));
}

TEST_F(Media, ATicketPaysForOnePhotoAndTheOtherThenShowsItsPrice) {
    receive(photo(50002) + photo(),
            chattingWithSam().with([] { PlayerState::get().setGiftCountByType(RewardType::Image, 1); }));
    screenshot("photo_ticket");
    // One ticket makes both photos offer themselves for free. Using it on one turns the other back
    // to its price of gems, and the 100 gems stay untouched.
    EXPECT_EQ(player.count("Tap to unlock"), 2);
    player.tap("unlockButton");
    player.wait(5);

    EXPECT_EQ(player.gems(), 100);
    EXPECT_FALSE(player.sees("Tap to unlock"));
    EXPECT_EQ(player.count("priceLabel"), 1);
}

TEST_F(Media, AVoiceMessagesHeartLooksUnlikeThatOfAPhotoOrAClip) {
    receive(medium("show_media", 52002, 2) + photo() + medium("show_spine", 51001));
    EXPECT_EQ(heartLookOn("TextingAudioBubble"), 1);
    EXPECT_EQ(heartLookOn("TextingImageBubble"), 2);
    EXPECT_EQ(heartLookOn("TextingSpineBubble"), 2);
}

TEST_F(Media, AMediumWithoutLovePointsLeavesNoHeartOnItsWay) {
    receive(photo(),
            chattingWithSam().with([] { GameProfile::get().getProfile(50001, tables::kPhotos)->lovePoints = 0; }));
    // The flag is read right after the tap, without the long wait of the price test, after which a
    // heart would have landed anyway.
    player.tap("unlockButton");
    EXPECT_EQ(player.gems(), 80);
    EXPECT_FALSE(ConversationController::get().lovePointsAnimationRunning);
}

TEST_F(Media, UnknownMediaArePassedOver) {
    // Reaching "Bye!" inside receive() is half of the test: an unknown id must not hold up the
    // chapter.
    receive(photo(59999) + medium("show_media", 59999, 2) + medium("show_short_audio", 59999) +
            medium("show_spine", 59999));
    for (const auto* kind : {"TextingImageBubble", "TextingAudioBubble", "TextingSpineBubble"}) {
        EXPECT_FALSE(player.sees(kind)) << kind;
    }
}

TEST_F(Media, ASecondVoiceMessageStopsTheFirst) {
    receive(medium("show_short_audio", 52001) + medium("show_media", 52002, 2));
    screenshot("voice_locked");
    player.tap("unlockButton");
    player.wait(5);
    // One message was free and one locked, so both can be played now.
    EXPECT_EQ(player.count("playBtn"), 2);

    player.tap("playBtn");
    const float first = player.placeOf("stopBtn").y;
    player.wait(1);
    // The first message now has a stop button in place of its play button, so the one "playBtn"
    // left belongs to the other message. That is why the same tap starts the second.
    player.tap("playBtn");
    player.wait(1.5);
    screenshot("voice_playing");
    EXPECT_EQ(player.count("stopBtn"), 1);
    // A single stop button at another height shows that playing moved on, not that the first kept
    // going.
    EXPECT_NE(player.placeOf("stopBtn").y, first);

    player.wait(4);
    EXPECT_EQ(player.count("playBtn"), 2);
}

TEST_F(Media, AClipPlaysFullScreenAndReturnsToItsBubble) {
    receive(medium("show_spine", 51001));
    EXPECT_FALSE(player.sees("playBtn"));
    player.tap("unlockButton");
    player.wait(5);
    screenshot("clip");

    player.tap("playBtn");
    player.wait(1.6);
    screenshot("clip_full_screen");
    EXPECT_TRUE(player.sees("TextingSpineFullScreen"));
    player.untilGone("TextingSpineFullScreen");

    // The first time the clip closed by itself at its end; now the back key ends it early, and it
    // must close the clip alone and not the chat.
    player.tap("playBtn");
    player.wait(0.5);
    player.back();
    player.wait(0.7);
    screenshot("clip_returned");
    EXPECT_FALSE(player.sees("TextingSpineFullScreen"));
    EXPECT_TRUE(player.sees("TextingMenuHeader"));
}

}  // namespace
