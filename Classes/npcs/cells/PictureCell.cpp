#include "npcs/cells/PictureCell.h"

#include "Base/downloads/DownloaderNode.h"
#include "Base/nodes/Indicators.h"
#include "Base/nodes/Masking.h"
#include "engine/render/Sprite.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/CollectibleProfile.h"
#include "story/meters/LovePointsAnimatedIcon.h"

using namespace engine;

namespace {

// Scales by height alone and keeps the proportions: a picture 600 high in a frame 300 high gets
// scale 0.5, whatever its width.
void addAtFullHeight(Node& frame, Node& picture) {
    picture.setScale(frame.getContentSize().height / picture.getContentSize().height);
    picture.setAnchorPoint(anchor::kCenter);
    picture.setPosition(frame.getContentSize().center());
    frame.addChild(&picture);
}

}  // namespace

bool PictureCell::initPictureCell(const Parts& parts, const CollectibleProfile& collectible, bool seen) {
    parts_ = parts;
    return initCell(parts.layoutFile, collectible, seen);
}

bool PictureCell::isReady() const {
    return !node("loadingNode").isVisible() && !node("unavailableNode").isVisible();
}

std::set<int> PictureCell::getContentIds() const {
    return {getCollectibleProfile().profileId};
}

void PictureCell::setNodeAppearance() {
    if (getCollectibleProfile().getStage() == CollectibleStage::Unavailable) return addThumbnail();
    const auto onStarted = [this] {
        showLoading(true);
        rotateLoadingFront(node("loadingFront"));
    };
    const Callback onFinished = [this] {
        // Must come before addThumbnail, which hides the controls again if there turns out to be
        // no picture.
        showLoading(false);
        addThumbnail();
        onDownloaded();
    };
    DownloaderNode::addDLCOptions(rootNode(), getContentIds(), onStarted, onFinished);
}

void PictureCell::showLoading(bool loading) {
    node("loadingNode").setVisible(loading);
    node(parts_.controls).setVisible(!loading);
    setUnavailableNode(false);
}

void PictureCell::addThumbnail() {
    node("loadingFront").stopAllActions();
    thumbnail_ = getCollectibleProfile().getImage(openProfile::npcId());
    // With thumbnail_ null, updateAppearance does nothing, so the nodes set here stay as they are.
    if (!thumbnail_) {
        setUnavailableNode(true);
        node("loadingNode").setVisible(false);
        node(parts_.controls).setVisible(false);
        return;
    }
    addAtFullHeight(node(parts_.placeholder), *thumbnail_);
    setThumbnailAppearance();
}

void PictureCell::updateAppearance() {
    if (thumbnail_) setThumbnailAppearance();
}

void PictureCell::setThumbnailAppearance() {
    const CollectibleStage stage = getCollectibleProfile().getStage();
    setUnavailableNode(stage == CollectibleStage::Unavailable);
    if (stage == CollectibleStage::Discovered) {
        return showOffer(static_cast<int>(LovePointsAnimatedIcon::Variant::PhotoMenu));
    }
    node("buyNode").setVisible(false);
    if (stage == CollectibleStage::Undiscovered) node(parts_.background).setVisible(false);
}

void PictureCell::onBought() {
    // The stage decides how the picture looks, so the old one is taken out and a new one fetched.
    // Without this the old sprite would stay in the placeholder beside the new one.
    if (thumbnail_) thumbnail_->removeFromParent();
    addThumbnail();
    markSeen();
}

void PictureCell::setUnavailableNode(bool shown) {
    node("unavailableNode").setVisible(shown);
    Node& background = node("unavailableBackground");
    if (!shown || !background.getChildren().empty()) return;
    if (Node* picture = createUnavailableImage()) addAtFullHeight(background, *picture);
}

Node* PictureCell::createUnavailableImage() const {
    return createMaskedSprite(CollectibleProfile::kUnavailablePicture, parts_.mask, /*grayscale=*/false,
                              /*noneOnFailure=*/true);
}
