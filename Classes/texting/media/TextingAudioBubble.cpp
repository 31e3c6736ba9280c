/*
 * Builds the bubble of a voice message and plays it. A create function finds the audio's profile,
 * init fetches the sound event and its length, and setAppearance dresses the bubble once the
 * download is done. playClicked starts the sound together with the indicator, the bars and the
 * clock, which all run for that length; stopPlaying ends them and resetPlayNode returns them to
 * the start. While locked, the controls are hidden behind a blurred picture of themselves, which
 * onMediaUnlocked fades away.
 */
#include "texting/media/TextingAudioBubble.h"

#include "Base/content/GameProfile.h"
#include "Base/layout/TextColors.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Masking.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/util/FileHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "npcs/records/AudioProfile.h"
#include "platform/sound/WwiseWrapper.h"
#include "story/engine/profiles/StoryInstructionProfileShowMedia.h"
#include "story/engine/profiles/StoryInstructionProfileShowShortAudio.h"
#include "texting/thread/TextingMenuHeader.h"

using namespace engine;

namespace {

/// The pictures and the ink that tell a collectible from a short note.
struct Look {
    std::string_view board;
    std::string_view tailedBoard;
    std::string_view wavePrefix;
    std::string_view timeline;
    Color4B timeColor;
};

constexpr Look kPremiumLook{"texting_premium_audio_board.webp",
                            "texting_premium_audio_board_alt.webp",
                            "npc_profile_audio_progress_image_front_",
                            "texting_audio_progress_front.webp",
                            {163, 7, 99, 255}};
constexpr Look kFreeLook{"texting_audio_board.webp", "texting_audio_board_alt.webp",
                         "npc_profile_free_audio_progress_image_front_", "texting_free_audio_progress_front.webp",
                         DEFAULT_DARK_TEXT_COLOR4B};

constexpr int kBlurredCopyTag = 10;
constexpr float kBlurRadius = 12;
constexpr float kBlurSamples = 8;
constexpr std::string_view kProgressBars[] = {"audiovaweProgress", "loadingProgress"};

// The number is text and goes in as it stands: "3" in the free look gives
// "npc_profile_free_audio_progress_image_front_3.webp".
std::string wavePicture(const Look& look, std::string_view number) {
    return std::string(look.wavePrefix).append(number).append(".webp");
}

}  // namespace

// One body serves both message classes, since it needs the same mediaId and emojiChoice from
// either.
template <class Message>
TextingAudioBubble* TextingAudioBubble::createFor(Message& message, bool alwaysFree, bool animated) {
    const AudioProfile* audio = GameProfile::get().getProfile(message.mediaId, tables::kAudios);
    if (!audio) return nullptr;
    const Content content{message, message.emojiChoice, *audio, RewardType::Audio, alwaysFree};
    return createObjectFunction<TextingAudioBubble>(*audio, content, animated);
}

TextingAudioBubble* TextingAudioBubble::create(StoryInstructionProfileShowMedia& message, bool animated) {
    return createFor(message, /*alwaysFree=*/false, animated);
}

TextingAudioBubble* TextingAudioBubble::create(StoryInstructionProfileShowShortAudio& message, bool animated) {
    return createFor(message, /*alwaysFree=*/true, animated);
}

bool TextingAudioBubble::init(const AudioProfile& audio, const Content& content, bool animated) {
    if (!initialize("TextingAudioBubble.plist", content)) return false;
    // The event depends on the NPC being read. It and the length must be set before
    // whenDownloaded, whose callback shows the length on the clock.
    event_ = audio.getEventName(getNPCId());
    duration_ = WwiseWrapper::get().getMediaDuration(event_);
    // Only a bubble that makes an entrance is reported as shown; one built without animation is
    // not.
    if (animated) reportShown(animated);
    // The callback holds the profile by reference, so the profile has to outlive the download.
    whenDownloaded([this, &audio, animated] { setAppearance(audio, animated); });
    return true;
}

Handler TextingAudioBubble::getHandleForSelector(std::string_view name) {
    // Names not listed here go on to the base class, which handles the unlock button.
    return select(
        name, {{"playClicked", &TextingAudioBubble::playClicked}, {"stopClicked", &TextingAudioBubble::stopPlaying}},
        TextingMediaBubble::getHandleForSelector(name));
}

void TextingAudioBubble::setAppearance(const AudioProfile& audio, bool animated) {
    const Look& look = alwaysFree_ ? kFreeLook : kPremiumLook;
    node<Sprite>("bgBoard").setTexture(look.board);
    node<Sprite>("bgBoardTail").setTexture(look.tailedBoard);
    node<ProgressTimer>("loadingProgress").setSprite(Sprite::create(look.timeline));
    node<Label>("timeLabel").setTextColor(look.timeColor);
    setAudioWaveSprites(audio);
    // Follows the pictures, colours and waves, because a locked bubble takes its blurred picture
    // of the controls as they look now.
    setPlayNodeAppearance();
    setUnlockNodeAppearance(animated);
}

void TextingAudioBubble::setAudioWaveSprites(const AudioProfile& audio) {
    // Only the premium picture is looked for, and its result decides the number for both looks.
    // When it is missing, wave "1" is used.
    const bool isDrawn = orvautils::file::exists(wavePicture(kPremiumLook, audio.audioWaveFilenameNumber));
    const std::string number = isDrawn ? audio.audioWaveFilenameNumber : "1";

    auto& back = node<Sprite>("audiovaweBack");
    auto& front = node<ProgressTimer>("audiovaweProgress");
    // The back wave is the premium one for both kinds; only the front, which fills while the sound
    // plays, follows the look.
    back.setTexture(wavePicture(kPremiumLook, number));
    front.setSprite(Sprite::create(wavePicture(alwaysFree_ ? kFreeLook : kPremiumLook, number)));
    // The waves are the gallery's, and are drawn for its cells.
    scaleNodeToMatchSize(back, back.getParent()->getContentSize());
    scaleNodeToMatchSize(front, front.getParent()->getContentSize());
}

void TextingAudioBubble::setPlayNodeAppearance() {
    // Puts the controls at rest first, so that the blurred picture shows an empty bar and the full
    // length.
    resetPlayNode();
    node<Menu>("playMenu").setEnabled(!locked_);
    node("bgBoardLocked").setVisible(locked_);
    node("bgBoardTailLocked").setVisible(locked_);
    if (!locked_) return;

    Node& controls = node("playNode");
    if (Sprite* blurred = createBluredSprite(controls, kBlurRadius, kBlurSamples)) {
        blurred->setPosition(controls.getContentSize().center());
        node("contentNode").addChild(blurred, 0, kBlurredCopyTag);
    }
    // Hidden only after the picture was taken, and hidden even if there is no picture, so a locked
    // message never shows its controls.
    controls.setVisible(false);
}

void TextingAudioBubble::resetPlayNode() {
    node("playBtn").setVisible(true);
    node("stopBtn").setVisible(false);

    Node& indicator = node("timelineIndicator");
    // Running actions have to stop before the values are reset, or they would go on changing them.
    // This also drops the stopPlaying call waiting at the end of the move.
    indicator.stopAllActions();
    // Half its own width is the starting point: 10 for an indicator 20 wide.
    indicator.setPositionX(indicator.getContentSize().width / 2);
    for (const std::string_view name : kProgressBars) {
        node(name).stopAllActions();
        node<ProgressTimer>(name).setPercentage(0);
    }
    node("timeLabel").stopAllActions();
    showTime(duration_);
}

void TextingAudioBubble::showTime(double seconds) {
    setLabel("timeLabel", LocalizedText::createDynamicSizeClockStringFromTimestamp(seconds));
}

void TextingAudioBubble::onMediaUnlocked() {
    auto& menu = node<Menu>("playMenu");
    // The menu is enabled only when the medium is not locked, so an enabled one means there is
    // nothing left to unveil, and a repeated call ends here.
    if (menu.isEnabled()) return;
    menu.setEnabled(true);
    dismissUnlockMenu(kUnveilBeat);

    for (Node* veil :
         {node("contentNode").getChildByTag(kBlurredCopyTag), &node("bgBoardLocked"), &node("bgBoardTailLocked")}) {
        // The blurred copy may not exist, hence the check. The veils wait one beat and fade out
        // during the next, just as the controls below fade in.
        if (veil) veil->runAction(sequence(delay(kUnveilBeat), fadeOut(kUnveilBeat)));
    }
    node("playNode").setOpacity(0);
    // The controls were hidden as well as made transparent, so show has to come before the fade.
    node("playNode").runAction(sequence(delay(kUnveilBeat), show(), fadeIn(kUnveilBeat)));
}

void TextingAudioBubble::playClicked() {
    if (playing_) return;
    // Comes first because it makes any other playing bubble stop, and sets playing_, without which
    // stopPlaying would do nothing.
    playSound(event_);
    addObserver(kNotificationAvatarClicked, &TextingAudioBubble::stopPlaying);
    node("playBtn").setVisible(false);
    node("stopBtn").setVisible(true);

    Node& indicator = node("timelineIndicator");
    const Vec2 end{node("timelineBack").getContentSize().width, indicator.getPositionY()};
    // Reaching the end of the timeline is what ends the playing; the sound itself is not asked
    // whether it has finished.
    indicator.runAction(sequence(moveTo(duration_, end), call([this] { stopPlaying(); })));
    for (const std::string_view name : kProgressBars) node(name).runAction(progressFromTo(duration_, 0, 100));
    // The clock counts down while the bars fill: halfway through a 12-second note they stand at 50
    // and it shows 6 seconds.
    node("timeLabel").runAction(TweenWithFunction::create(duration_, duration_, 0, [this](double left) {
        showTime(left);
    }));
    reportOpened();
}

void TextingAudioBubble::stopPlaying() {
    // Several paths lead here: the stop button, an avatar click, another bubble's start, leaving
    // the screen and the end of the timeline. When nothing is playing, the controls are left
    // alone.
    if (!stopSound()) return;
    removeObserver(kNotificationAvatarClicked);
    resetPlayNode();
}
