/*
 * Shows a voice message in the form that its stage calls for: a placeholder while undiscovered, a
 * blurred player with an offer while for sale, and the plain player otherwise. Setup, updates and
 * a finished purchase all go through the same thumbnail method, so it has to cope with a cell that
 * was drawn before. The wave images are set by a static helper that other screens can share.
 */
#include "npcs/cells/AudioCell.h"

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Masking.h"
#include "engine/core/FileUtils.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/AudioProfile.h"
#include "platform/sound/WwiseWrapper.h"
#include "story/meters/LovePointsAnimatedIcon.h"

using namespace engine;

namespace {

constexpr int kBlurTag = 10;
constexpr float kBlurRadius = 12;
constexpr float kBlurSamples = 8;

}  // namespace

AudioCell* AudioCell::create(const AudioProfile& audio, bool seen) {
    return createObjectFunction<AudioCell>(audio, seen);
}

bool AudioCell::init(const AudioProfile& audio, bool seen) {
    audio_ = &audio;
    // Read before initCell, since that call draws the cell and the time label needs the length.
    mediaDuration_ = WwiseWrapper::get().getMediaDuration(audio.getEventName(openProfile::npcId()));
    return initCell("AudioCell.plist", audio, seen);
}

Handler AudioCell::getHandleForSelector(std::string_view name) {
    return select(name, {{"unlockClicked", &AudioCell::unlockClicked}});
}

void AudioCell::updateAudioWaveSprite(QELLayer& screen, const AudioProfile& audio) {
    const std::string front = "npc_profile_audio_progress_image_front_";
    std::string ending = audio.audioWaveFilenameNumber + ".webp";
    // The front image alone is checked, and the back image follows its ending, so the two stay a
    // pair. A number of "4" with no front file turns both into wave 1.
    if (!FileUtils::get().isFileExist(front + ending)) ending = "1.webp";
    screen.node<ProgressTimer>("audiovaweProgress").setSprite(Sprite::create(front + ending));
    screen.node<Sprite>("audiovaweBack").setTexture("npc_profile_audio_progress_image_back_" + ending);
}

void AudioCell::setAppearance() {
    setContentSize(rootNode().getContentSize());
    attachLayout();
    setAnchorPoint(anchor::kTop);
    setThumbnailAppearance();
}

void AudioCell::onBought() {
    // The buyer has plainly noticed the message, so the dot goes without waiting for the seen
    // timer.
    markSeen();
    setAppearance();
}

void AudioCell::setThumbnailAppearance() {
    const CollectibleStage stage = audio_->getStage();
    if (stage == CollectibleStage::Undiscovered) {
        node("undiscoveredNode").setVisible(true);
        node("contentNode").setVisible(false);
    } else {
        showMessage(/*forSale=*/stage == CollectibleStage::Discovered);
    }
    setNotificatorAppearance();
}

void AudioCell::showMessage(bool forSale) {
    updateAudioWaveSprite(*this, *audio_);
    setLabel("titleLabel", audio_->getNameWithNPCId(openProfile::npcId()));
    setLabel("timeLabel", LocalizedText::createDynamicSizeClockStringFromTimestamp(mediaDuration_));
    node<ProgressTimer>("audiovaweProgress").setPercentage(0);
    node<ProgressTimer>("loadingProgress").setPercentage(0);
    node("buyNode").setVisible(forSale);
    node("bgLocked").setVisible(forSale);

    Node& content = node("contentNode");
    Node& player = node("playNode");
    // A redraw would otherwise pile a second blurred copy on the first, or leave one over a
    // message that is now bought.
    content.removeChildByTag(kBlurTag);
    // An earlier pass may have hidden the player, and the blurred copy is made from it, so it is
    // shown first and hidden again afterwards.
    player.setVisible(true);
    if (!forSale) return;

    if (Sprite* blurred = createBluredSprite(player, kBlurRadius, kBlurSamples)) {
        blurred->setAnchorPoint(anchor::kCenter);
        blurred->setPosition(player.getContentSize().center());
        content.addChild(blurred, 0, kBlurTag);
    }
    player.setVisible(false);
    showOffer(static_cast<int>(LovePointsAnimatedIcon::Variant::AudioBubble));
}
