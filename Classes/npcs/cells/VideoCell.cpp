/*
 * Adds to PictureCell what a clip needs: its sound among the downloads, a play button once it is
 * bought, and the full-screen viewer.
 */
#include "npcs/cells/VideoCell.h"

#include "Base/hud/HudLayer.h"
#include "npcs/records/VideoProfile.h"
#include "npcs/viewers/NPCSpineFullScreen.h"

namespace {

/// The size at which a clip's skeleton fills the cell.
constexpr float kClipScale = 0.35f;

}  // namespace

VideoCell* VideoCell::create(const VideoProfile& video, bool seen) {
    return engine::createObjectFunction<VideoCell>(video, seen);
}

bool VideoCell::init(const VideoProfile& video, bool seen) {
    // Set before initPictureCell, so that getContentIds and setThumbnailAppearance find it if they
    // run from there.
    video_ = &video;
    return initPictureCell(
        {"NPCVideo.plist", "videoPlaceholder", "videoBackground", "availableNode", VideoProfile::kMask}, video, seen);
}

Handler VideoCell::getHandleForSelector(std::string_view name) {
    return select(name, {{"buyClicked", &VideoCell::buyClicked}, {"playClicked", &VideoCell::openVideo}});
}

std::set<int> VideoCell::getContentIds() const {
    std::set<int> ids{video_->profileId};
    // A clip without a sound event downloads only its own content.
    if (!video_->soundEvent.empty()) ids.insert(CollectibleProfile::getSoundContentId(video_->soundEvent));
    return ids;
}

void VideoCell::setThumbnailAppearance() {
    PictureCell::setThumbnailAppearance();
    node("playNode").setVisible(video_->getStage() == CollectibleStage::Bought);
}

void VideoCell::openVideo() {
    // A click does nothing while the files load or when there is no picture.
    if (!isReady()) return;
    HudLayer::get().showPopup(NPCSpineFullScreen::create(*video_, node("videoPlaceholder"), kClipScale), Show::Queued,
                              Duplicate::Allow);
}
