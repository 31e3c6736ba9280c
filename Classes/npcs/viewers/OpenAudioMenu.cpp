/*
 * Plays one voice message with a moving timeline, a countdown and a scrolling transcript. init
 * looks up the record and the sound's length, fills in the screen and starts playback. The
 * animations run on that length and not on the sound's position, and the end of the marker's run
 * calls stopMusic, which resets everything for a replay. Touches are passed to the transcript by
 * hand, so that this menu can also close on a tap outside.
 */
#include "npcs/viewers/OpenAudioMenu.h"

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchTests.h"
#include "engine/actions/Actions.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/LabelTTF.h"
#include "npcs/cells/AudioCell.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/AudioProfile.h"
#include "npcs/viewers/GalleryViews.h"
#include "platform/sound/WwiseWrapper.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

constexpr float kTranscriptFontSize = 40;
constexpr float kTranscriptTopMargin = 70;
constexpr float kTranscriptBottomMargin = 5;
constexpr std::string_view kProgressBars[] = {"audiovaweProgress", "loadingProgress"};

}  // namespace

OpenAudioMenu* OpenAudioMenu::create(int audioId) {
    return createObjectFunction<OpenAudioMenu>(audioId);
}

bool OpenAudioMenu::init(int audioId) {
    audio_ = GameProfile::get().getProfile(audioId, tables::kAudios);
    // An unknown id fails here, before the layout is loaded.
    if (!audio_ || !initScreen("OpenAudioMenu.plist", {.dimmed = true})) return false;
    isPopup = shownAsPopup = true;
    npcId_ = openProfile::npcId();
    // Needs audio_ and npcId_, and has to be set before setAppearance and playMusic use it.
    duration_ = WwiseWrapper::get().getMediaDuration(audio_->getEventName(npcId_));
    setAppearance();
    addObserver(kNotificationActiveNPCMenuClosing, &OpenAudioMenu::exitMenu);
    playMusic();
    return true;
}

Handler OpenAudioMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"playClicked", &OpenAudioMenu::playMusic}, {"stopClicked", &OpenAudioMenu::stopMusic}});
}

void OpenAudioMenu::onEnter() {
    QELLayer::onEnter();
    // Reported on entering, so replaying the message adds no further view.
    reportGalleryView(npcId_, *audio_);
}

void OpenAudioMenu::onExit() {
    if (playing_ && WwiseWrapper::exists()) stopMusic();
    QELLayer::onExit();
}

void OpenAudioMenu::setAppearance() {
    AudioCell::updateAudioWaveSprite(*this, *audio_);
    setLabel("titleLabel", audio_->getNameWithNPCId(npcId_));
    for (const std::string_view bar : kProgressBars) node<ProgressTimer>(bar).setPercentage(0);
    setLabel("timeLabel", LocalizedText::createClockStringFromTimestamp(duration_));
    addTranscriptArea();
}

void OpenAudioMenu::addTranscriptArea() {
    Node& placeholder = node("scrollableLayerPlaceholder");
    const Size area = placeholder.getContentSize();
    // Cuts off the parts of the transcript that scroll beyond the placeholder.
    Node* clip = ClippingRectangleNode::create({Vec2{}, area});
    placeholder.addChild(clip);

    transcript_ = ScrollableLayer::create(ScrollDirection::Vertical);
    // The layer takes no touches itself, as the menu's own touch methods forward them.
    transcript_->setTouchEnabled(false);
    transcript_->setAnchorPoint(anchor::kBottomLeft);
    transcript_->setContentSize(area);
    clip->addChild(transcript_);

    // The labels must be laid out first, because the scroll limit depends on their height: 500 of
    // text in an area of 300 gives 500 + 5 + 70 - 300 = 275.
    const float height = setTranscriptAndGetHeight(area);
    transcript_->setScrollableArea(area);
    transcript_->leftmostPositionX = area.width;
    transcript_->bottomPositionY = height + kTranscriptBottomMargin + kTranscriptTopMargin - area.height;
}

float OpenAudioMenu::setTranscriptAndGetHeight(Size area) {
    const std::string text = audio_->getTranscript(npcId_);
    std::vector<Label*> labels{createTranscriptLabel(text, area.width)};
    // A text too long for one label comes out empty, and is cut in two.
    const size_t cut = text.find('\n', text.size() / 2);
    // The cut is the first line break from the middle of the text onwards. If there is none, the
    // single label stays.
    if (labels.front()->getContentSize().height == 0 && cut != std::string::npos) {
        labels = {createTranscriptLabel(text.substr(0, cut), area.width),
                  createTranscriptLabel(text.substr(cut + 1), area.width)};
    }

    float height = 0;
    for (Label* label : labels) {
        label->setColor({0, 0, 0});
        label->setAnchorPoint(anchor::kTop);
        // Labels hang from their top edge, one below the other. In an area 300 high the first
        // starts at 230, and if it is 400 high, the second starts at -170.
        label->setPosition(area.width / 2, area.height - kTranscriptTopMargin - height);
        transcript_->addChild(label);
        height += label->getContentSize().height;
    }
    return height;
}

Label* OpenAudioMenu::createTranscriptLabel(const std::string& text, float width) {
    // The width is fixed and the height is left at 0 for the text to decide. The caller reads it
    // back from the label.
    return createLabelTTF(LocalizedText::createWithoutTranslating(text), "NotoSans-Regular",
                          scaled(kTranscriptFontSize), {width, 0});
}

void OpenAudioMenu::playMusic() {
    // Sets the flag and tests its old value in one step, so a second call while playing doesn't
    // add a second set of actions.
    if (std::exchange(playing_, true)) return;
    WwiseWrapper::get().playMedia(audio_->getEventName(npcId_));
    node("playBtn").setVisible(false);
    node("stopBtn").setVisible(true);

    Node& marker = node("timelineIndicator");
    const Vec2 end{node("timelineBack").getContentSize().width, marker.getPositionY()};
    // It is the marker reaching the end, not a signal from the sound, that ends playback.
    marker.runAction(sequence(moveTo(duration_, end), call([this] { stopMusic(); })));
    for (const std::string_view bar : kProgressBars) node(bar).runAction(progressFromTo(duration_, 0, 100));
    node("timeLabel").runAction(TweenWithFunction::create(duration_, duration_, 0, [this](double left) {
        showTimeLeft(static_cast<float>(left));
    }));
}

void OpenAudioMenu::stopMusic() {
    WwiseWrapper::get().stopMedia();
    playing_ = false;
    node("playBtn").setVisible(true);
    node("stopBtn").setVisible(false);

    Node& marker = node("timelineIndicator");
    // On an early stop this also drops the marker's pending call to stopMusic, which would cut the
    // next playback short.
    marker.stopAllActions();
    marker.setPositionX(marker.getContentSize().width / 2);
    for (const std::string_view name : kProgressBars) {
        auto& bar = node<ProgressTimer>(name);
        bar.stopAllActions();
        bar.setPercentage(0);
    }
    // The countdown must end before the full length is shown, or it would write over it.
    node("timeLabel").stopAllActions();
    showTimeLeft(duration_);
}

void OpenAudioMenu::showTimeLeft(float seconds) {
    setLabel("timeLabel", LocalizedText::createDynamicSizeClockStringFromTimestamp(seconds));
}

bool OpenAudioMenu::onTouchBegan(const Touch& touch) {
    if (node("scrollableLayerPlaceholder").isBeingTouched(touch)) transcript_->onTouchBegan(touch);
    // Accepts the touch even outside the transcript, since onTouchEnded needs it to close the
    // menu.
    return true;
}

void OpenAudioMenu::onTouchMoved(const Touch& touch) {
    touchMoved_ = touchMoved_ || calculateIfTouchMoved(touch);
    transcript_->onTouchMoved(touch);
}

void OpenAudioMenu::onTouchEnded(const Touch& touch) {
    transcript_->onTouchEnded(touch);
    // The flag is read and cleared first, so it is ready for the next touch whether or not the
    // menu closes. A drag that ends outside leaves it open.
    if (!std::exchange(touchMoved_, false) && !isTouchWithinNode(touch, rootNode())) exitMenu();
}

void OpenAudioMenu::onTouchCancelled(const Touch& touch) {
    transcript_->onTouchCancelled(touch);
    touchMoved_ = false;
}
