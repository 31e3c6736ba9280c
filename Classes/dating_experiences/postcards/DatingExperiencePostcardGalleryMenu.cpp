/*
 * Builds the gallery once, from the bottom of the list upwards, by filling named template nodes
 * and detaching them as finished cells. addPostcards passes a rising y through addExperienceCell,
 * which sets the name and gift, adds the photos and places the cell. Along the way it fills
 * photoCells_ and waitingGifts_, which the tap and reward code search later, and experienceCells_,
 * which scrollToExperience uses. Thumbnails are added separately, by the callback for finished
 * downloads.
 */
#include "dating_experiences/postcards/DatingExperiencePostcardGalleryMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/downloads/DownloaderNode.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/layout/ScrollList.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Masking.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/ShaderEffects.h"
#include "Base/touch/ScrollableLayer.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/postcards/PostcardFiles.h"
#include "dating_experiences/postcards/PostcardLabels.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

// In design points
constexpr float kPhotoSide = 215;
constexpr float kPhotoGap = 30;
constexpr float kListBottomPadding = 116 + 116;
constexpr float kNameMargin = 20;
constexpr float kSeparatorGap = 16;
// Keeps a stub of the separator beside a name that fills nearly the whole row.
constexpr float kShortestSeparator = 20;
constexpr float kSparklesScale = 0.7f;
constexpr float kWiggleAngle = 7;
constexpr float kWiggleStep = 0.167f;
constexpr float kWigglePause = 0.867f;

DatingExperiencesController& experiences() {
    return DatingExperiencesController::get();
}

float retina() {
    return QELDeviceInfo::getDeviceScale();
}

}  // namespace

DatingExperiencePostcardGalleryMenu* DatingExperiencePostcardGalleryMenu::create() {
    return createObjectFunction<DatingExperiencePostcardGalleryMenu>();
}

bool DatingExperiencePostcardGalleryMenu::init() {
    if (!initScreen("DatingExperiencePostcardGallery.plist", {.size = MainLayer::popupWithoutFooterSize()}))
        return false;
    // The cells and the content height are in place before the scroll list is installed on them.
    addPostcards();
    list_ = &ScrollList::install(node("scrollableArea"), node("scrollableContent"));
    list_->onTap = [this](const Touch& touch) { onListTapped(touch); };
    return true;
}

void DatingExperiencePostcardGalleryMenu::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::menuOpened("ExperiencePostcardGallery");
}

Handler DatingExperiencePostcardGalleryMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"lookbookClicked", &DatingExperiencePostcardGalleryMenu::lookbookClicked}});
}

void DatingExperiencePostcardGalleryMenu::lookbookClicked() {
    experiences().openLookbookBackgrounds();
}

// Building

void DatingExperiencePostcardGalleryMenu::addPostcards() {
    // At a device scale of 1 the pitch is 245, so a width of 1000 holds 4 columns. A width of 200
    // would give 0; the lower bound of 1 keeps the divisions by columns valid.
    const float pitch = (kPhotoSide + kPhotoGap) * retina();
    // As many as the screen's width holds: the last photo's gap goes into the list's margin.
    const int columns = std::max(1, static_cast<int>(getContentSize().width / pitch));
    // Starts above the lookbook node and the bottom padding; each cell then raises y by its own
    // height.
    float y = node("lookbookNode").getContentSize().height + scaled(kListBottomPadding);
    // Each cell goes above those before it, so the list reads, from the top, the queues in order.
    const auto& queues = experiences().getSortedExperienceIds();
    for (auto state = queues.rbegin(); state != queues.rend(); ++state) {
        for (auto id = state->second.rbegin(); id != state->second.rend(); ++id)
            y = addExperienceCell(*id, y, columns, pitch);
    }
    // y is now the top edge of the topmost cell, which makes it the height of the whole content.
    setContentHeight(node("scrollableContent"), y);
}

// Fills the template for one experience, detaches it as a cell above y and returns the cell's top
// edge, from which the next one continues. The name, gift and photos must be set before the
// detaching, since they are found by node name in the template.
float DatingExperiencePostcardGalleryMenu::addExperienceCell(int experienceId, float y, int columns, float pitch) {
    setDynamicName(experienceId, node("dynamicNode").getContentSize().width);
    setRewardIcon(experienceId);
    Node& photos = node("photosNode");
    std::vector<std::pair<Node*, bool>> added;  // Each photo cell, and whether it sparkles.
    // Counts on across the conversations, because the viewer is opened with this same number as
    // its photo index.
    int index = 0;
    const auto* experience = GameProfile::get().getProfile(experienceId, tables::kDatingExperiences);
    for (const auto& conversation : experience ? experience->conversations : decltype(experience->conversations)()) {
        for (const auto& postcard : conversation.postcardRewards) {
            const bool newly = experiences().isPostcardNewlyUnlocked(experienceId, postcard);
            // Set on the template before the detaching, so that the photo cell made from it
            // carries the right state.
            node("tapToViewBackground").setVisible(newly);
            Node& cell = detachAndClone("photoCell");
            setThumbnailAndDownloadAssetsIfNeeded(cell, experienceId, postcard);
            cell.setAnchorPoint(anchor::kTopLeft);
            // Fills the rows from the left and from the top down: with 4 columns, index 5 lands in
            // the second column of the second row.
            cell.setPosition(pitch * static_cast<float>(index % columns),
                             photos.getContentSize().height - pitch * static_cast<float>(index / columns));
            cell.setVisible(true);
            photos.addChild(&cell);
            // Kept for the touch code. The sparkles stay null until the experience cell has been
            // detached.
            photoCells_.push_back({.cell = &cell,
                                   .experienceId = experienceId,
                                   .photoIndex = index,
                                   .tapToView = cell.getChildByName("tapToViewBackground"),
                                   .sparkles = nullptr});
            added.emplace_back(&cell, newly);
            ++index;
        }
    }

    // Looked up before the detaching, while the names still lead to the parts of this cell. The
    // pointers are used below as the cell's own gift.
    Node* gift = &node("giftIcon");
    Node* placeholder = &node("giftPlaceholder");
    Node* collectedMark = &node("collectedIcon");
    Node& cell = detachAndClone("experienceCell");
    cell.setVisible(true);
    cell.setAnchorPoint(anchor::kTop);
    // Rounds up to whole rows: with 4 columns, 4 photos take 1 row and 5 take 2. An experience
    // without photos still gets the room of one row.
    const int rows = index > 0 ? (index - 1) / columns + 1 : 1;
    y += pitch * static_cast<float>(rows) + cell.getContentSize().height;
    // The anchor is at the top, so y is the cell's upper edge. With a pitch of 245, two rows and a
    // cell height of 100, it lies 590 above the previous one.
    cell.setPosition(node("scrollableContent").getContentSize().width / 2, y);
    node("scrollableContent").addChild(&cell);
    experienceCells_[experienceId] = &cell;

    // Only now that the cell has left its template may anything on it move: the detaching stops every action.
    std::size_t first = photoCells_.size() - added.size();
    // This cell's photos are the last ones in photoCells_, in the same order as in added. With 12
    // entries of which 5 are new, first starts at 7.
    for (const auto& [photo, sparkles] : added) {
        PhotoCell& entry = photoCells_[first++];
        if (!sparkles) continue;
        entry.sparkles = AnimationController::animateParticles(*photo, "photo_sparkle.plist", false);
        if (entry.sparkles) entry.sparkles->setScale(kSparklesScale * retina());
    }
    // setRewardIcon has left an empty entry if the gift waits. It gets its nodes here, and the
    // wiggle starts only after the detaching.
    if (waitingGifts_.contains(experienceId)) {
        waitingGifts_[experienceId] = {.icon = gift, .placeholder = placeholder, .collectedMark = collectedMark};
        gift->runAction(AnimationController::getRotateLeftRightAction(kWiggleAngle, kWiggleStep, kWigglePause));
    }
    return y;
}

void DatingExperiencePostcardGalleryMenu::setDynamicName(int experienceId, float room) {
    auto& name = node<Label>("name");
    name.setString(LocalizedText::createWithoutTranslating(experiences().getExperienceName(experienceId)));
    fitLabelWidth(name, room - scaled(kNameMargin) * retina() / ipadRetinaScaleFactor);
    // The separator takes what the fitted name leaves. At a device scale of 1, a room of 600 and a
    // name of 400 leave 184; a name of 570 would leave 14, so the minimum of 20 applies.
    setContentWidth(node("separator"), std::max(kShortestSeparator * retina(),
                                                room - name.getContentSize().width - kSeparatorGap * retina()));
}

// Sets one of three states: collected, waiting or still incomplete. The same named nodes serve one
// experience after another, so visibility and shader are set explicitly in both directions.
void DatingExperiencePostcardGalleryMenu::setRewardIcon(int experienceId) {
    const bool collected = experiences().isRewardCollectedForExperienceId(experienceId);
    Node& gift = node("giftIcon");
    gift.setVisible(!collected);
    node("collectedIcon").setVisible(collected);
    // Dropping any old entry first means that only a gift found waiting below stays in the map.
    waitingGifts_.erase(experienceId);
    if (collected) return;
    if (experiences().hasCollectedAllPostcardsForExperienceId(experienceId)) {
        toggleGrayscaleShader(gift, false);
        // The empty entry only marks the gift as waiting until addExperienceCell fills in the
        // nodes.
        waitingGifts_[experienceId] = {};
    } else {
        toggleGrayscaleShader(gift, true);
    }
}

void DatingExperiencePostcardGalleryMenu::setThumbnailAndDownloadAssetsIfNeeded(
    Node& cell, int experienceId, const DatingExperiencePostcardParameters& postcard) {
    // These children are optional: the callbacks check each pointer and skip what the cell does
    // not have.
    Node* loading = cell.getChildByName("loadingNode");
    Node* front = loading ? loading->getChildByName("loadingFront") : nullptr;
    Node* tapToView = cell.getChildByName("tapToViewBackground");
    AutoManagedPtr<Node> held(&cell);
    // The first callback shows the turning loading sign and hides the tap-to-view mark; the second
    // stops the sign and adds the picture.
    DownloaderNode::addDLCOptions(
        cell, postcard.postcardId,
        [loading, front, tapToView] {
            if (loading) loading->setVisible(true);
            if (front) front->runAction(repeatForever(rotateBy(1, 360)));
            if (tapToView) tapToView->setVisible(false);
        },
        [this, held, loading, front, experienceId, &postcard] {
            if (loading) loading->setVisible(false);
            if (front) front->stopAllActions();
            addThumbnail(*held, experienceId, postcard);
        });
}

void DatingExperiencePostcardGalleryMenu::addThumbnail(Node& cell, int experienceId,
                                                       const DatingExperiencePostcardParameters& postcard) {
    // Whether the picture is blurred is decided when the thumbnail is added, not when the cell is
    // built. Without a state the postcard counts as locked.
    const DatingExperienceState* state = experiences().getDatingExperienceState(experienceId);
    const bool unlocked = state && DatingExperiencesController::isPostcardUnlocked(*state, postcard);
    Sprite* picture = createMaskedSprite(unlocked ? postcard.filename : blurredPostcardFileName(postcard.filename),
                                         "npc_profile_image_mask.webp", false, true);
    if (!picture) return;
    const float height = picture->getContentSize().height;
    // Fits the height: a picture 430 high in a cell of 215 gets a scale of 0.5. A zero height
    // would make the division invalid.
    if (height > 0) picture->setScale(cell.getContentSize().height / height);
    picture->setPosition(cell.getContentSize().center());
    // Keeps the picture behind the cell's other children of order zero or higher, although it is
    // added after them.
    picture->setLocalZOrder(-1);
    cell.addChild(picture);
}

// Does nothing for an experience without a cell. The list is measured from the top here while
// cells are placed from the bottom, so a cell whose top is at 1500 in a height of 2000 gives the
// position 500.
void DatingExperiencePostcardGalleryMenu::scrollToExperience(int experienceId) {
    const auto found = experienceCells_.find(experienceId);
    if (found == experienceCells_.end()) return;
    ScrollableLayer& scroll = list_->getScrollLayer();
    scroll.scrollToPosition(scroll.getPositionX(), scroll.getContentSize().height - found->second->getPositionY(), 0.5f,
                            false, true);
}
