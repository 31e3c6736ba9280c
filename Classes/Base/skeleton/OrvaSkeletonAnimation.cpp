/*
 * Adds to the engine's skeleton node a shared cache for its files, playback by animation name, and
 * pictures that can be exchanged at run time. Names and indices are resolved through findAnimation
 * and slotAt, which give null for unknown ones, and the callers then do nothing. Changes that must
 * be visible at once end in advance(0), which poses the skeleton without moving time on. The
 * picture methods narrow down to one setNewAttachment, which reshapes a region after an existing
 * attachment and can also file it in a skin.
 */
#include "Base/skeleton/OrvaSkeletonAnimation.h"

#include "Base/skeleton/AtlasCache.h"
#include "engine/actions/Actions.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/core/Log.h"

using namespace engine;

OrvaSkeletonAnimation* OrvaSkeletonAnimation::createWithCache(std::string_view skeletonFile, std::string_view atlasFile,
                                                              float scale) {
    return createObjectFunction<OrvaSkeletonAnimation>(skeletonFile, atlasFile, scale);
}

bool OrvaSkeletonAnimation::init(std::string_view skeletonFile, std::string_view atlasFile, float scale) {
    AtlasCache& cache = AtlasCache::get();
    const Atlas* atlas = cache.getAtlas(atlasFile);
    setUpdateOnlyIfVisible(true);
    // The atlas is checked first because the skeleton data is loaded against it.
    return atlas && SkeletonAnimation::init(cache.getSkeletonData(skeletonFile, *atlas, scale));
}

bool OrvaSkeletonAnimation::runAnimation(std::string_view name, bool loop) {
    const SkeletonClip* animation = findAnimation(name);
    if (!animation) return false;
    getState().setAnimation(*animation, loop);
    // Shows the first pose of the new animation now, not at the next frame.
    advance(0);
    return true;
}

bool OrvaSkeletonAnimation::addAnimation(std::string_view name, bool loop) {
    const SkeletonClip* animation = findAnimation(name);
    // No advance here, since the queued animation does not alter the current pose.
    if (animation) getState().addAnimation(*animation, loop);
    return animation != nullptr;
}

// Both names are looked up before either is tested, so two wrong names give two log entries.
void OrvaSkeletonAnimation::setMix(std::string_view from, std::string_view to, float duration) {
    const SkeletonClip* first = findAnimation(from);
    const SkeletonClip* second = findAnimation(to);
    if (first && second) getState().setMix(*first, *second, duration);
}

bool OrvaSkeletonAnimation::stopAnimation() {
    // The track is cleared before the pose is reset; otherwise the advance below would apply the
    // old animation again.
    getState().clear();
    getSkeleton().setToSetupPose();
    advance(0);
    return true;
}

std::string OrvaSkeletonAnimation::getCurrentAnimation() const {
    const TrackEntry* entry = getState().getCurrent();
    return entry ? entry->animation->name : std::string();
}

float OrvaSkeletonAnimation::getAnimationDuration() const {
    const TrackEntry* entry = getState().getCurrent();
    return entry ? entry->animation->duration : 0;
}

// Counts as completed when nothing plays. With a duration of 2, a time of 1.5 is not completed and
// 2 is.
bool OrvaSkeletonAnimation::isAnimationCompleted() const {
    const TrackEntry* entry = getState().getCurrent();
    return !entry || entry->getAnimationTime() >= entry->animation->duration;
}

ValueVector OrvaSkeletonAnimation::getAnimations() const {
    ValueVector names;
    for (const SkeletonClip& animation : getSkeleton().getData().animations) names.emplace_back(animation.name);
    return names;
}

// Call it after runAnimation: the listener is stored on the current track entry, replaces the one
// set there before, and is dropped when nothing plays.
void OrvaSkeletonAnimation::addEventListener(TrackEntry::EventListener listener) {
    if (TrackEntry* entry = getState().getCurrent()) entry->onEvent = std::move(listener);
}

void OrvaSkeletonAnimation::addAnimationCompletedListener(TrackEntry::Listener listener) {
    if (TrackEntry* entry = getState().getCurrent()) entry->onCompleted = std::move(listener);
}

void OrvaSkeletonAnimation::addAnimationEndListener(TrackEntry::Listener listener) {
    if (TrackEntry* entry = getState().getCurrent()) entry->onEnded = std::move(listener);
}

Rect OrvaSkeletonAnimation::getActiveRect() const {
    const Rect& bounds = getSkeleton().getData().bounds;
    return {getPosition() + bounds.origin, bounds.size};
}

// Poses the slot's rectangle with the current bones and takes the upright box around its corners,
// so a rotated picture gives a larger box. Corners from (10, 20) to (50, 60) give origin (10, 20)
// and size 40 by 40; with the node at (100, 0) the origin becomes (110, 20).
Rect OrvaSkeletonAnimation::getRectForSlot(std::string_view slotName) const {
    const Skeleton& skeleton = getSkeleton();
    for (const Slot& slot : skeleton.slots) {
        const auto* rectangle = dynamic_cast<const RegionAttachment*>(slot.attachment.get());
        if (slot.data->name != slotName || !rectangle || !rectangle->region) continue;

        std::vector<PosedVertex> corners;
        rectangle->pose(skeleton.bones, slot.data->bone, corners);
        // Starts as a point on the first corner, not at zero, which would stretch the box to the
        // origin.
        Rect box{corners.front().position, {}};
        for (const PosedVertex& corner : corners) box = box.united({corner.position, {}});
        return {getPosition() + box.origin, box.size};
    }
    return {};
}

void OrvaSkeletonAnimation::setFlippedX(bool flipped) {
    mirror(getSkeleton().scale.x, flipped);
}

void OrvaSkeletonAnimation::setFlippedY(bool flipped) {
    mirror(getSkeleton().scale.y, flipped);
}

void OrvaSkeletonAnimation::setSlotColor(int slotIndex, Color3B color) {
    Slot* slot = slotAt(slotIndex);
    if (!slot) return;
    const Color4F tint{Color4B(color)};
    // Keeps the slot's alpha, so tinting does not disturb a fade.
    slot->color = {tint.r, tint.g, tint.b, slot->color.a};
}

void OrvaSkeletonAnimation::setSlotAlfa(int slotIndex, int alpha) {
    // The slot stores alpha as a fraction, so kOpaque becomes 1.
    if (Slot* slot = slotAt(slotIndex)) slot->color.a = static_cast<float>(alpha) / kOpaque;
}

void OrvaSkeletonAnimation::animateSlotFadeTo(float duration, int slotIndex, int alpha,
                                              std::function<void()> completion) {
    // Runs before the index is checked, so even an invalid index stops the running actions. In
    // that case the completion is not called.
    stopAllActions();
    const Slot* slot = slotAt(slotIndex);
    if (!slot) return;

    // Captures the index and not the slot pointer, so the slot is looked up afresh at each step.
    // Fractions are cut off: 127.9 sets 127.
    const auto setAlpha = [this, slotIndex](double value) { setSlotAlfa(slotIndex, static_cast<int>(value)); };
    runAction(sequence(TweenWithFunction::create(duration, slot->color.bytes().a, alpha, setAlpha),
                       call(std::move(completion))));
}

void OrvaSkeletonAnimation::setNewAttachment(AttachmentPtr attachment, std::string_view slotName) {
    if (Slot* slot = getSkeleton().findSlot(slotName)) slot->attachment = std::move(attachment);
}

void OrvaSkeletonAnimation::setNewAttachment(const AtlasRegion& region, std::string_view templateSlot,
                                             std::string_view attachmentName, std::string_view targetSlot, Skin* skin) {
    const int templateIndex = getSkeleton().getData().findSlot(templateSlot);
    const AttachmentPtr original = getSkeleton().findAttachment(templateIndex, attachmentName);
    if (!original) return;

    const AttachmentPtr attachment = original->withRegion(region);
    setNewAttachment(attachment, targetSlot);
    // Filed under the template slot and attachment name, not under the target slot, which matters
    // when the two slots differ.
    if (skin) skin->setAttachment(templateIndex, attachmentName, attachment);
}

void OrvaSkeletonAnimation::setNewAttachmentByBone(const AtlasRegion& region, std::string_view templateSlot,
                                                   std::string_view targetSlot, Skin* skin) {
    // Passes the slot name twice, so this works for attachments that are named like their slot.
    setNewAttachment(region, templateSlot, templateSlot, targetSlot, skin);
}

void OrvaSkeletonAnimation::setNewAttachmentByName(const AtlasRegion& region, std::string_view attachmentName,
                                                   std::string_view slotName, Skin* skin) {
    setNewAttachment(region, slotName, attachmentName, slotName, skin);
}

bool OrvaSkeletonAnimation::loadImage(std::string_view imageName, std::string_view slotName,
                                      std::string_view attachmentName, Skin* skin) {
    const Atlas* atlas = AtlasCache::get().getAtlasFromImage(imageName);
    // The region is found by the image name because atlasFromImage atlases name their one region
    // after the file.
    const AtlasRegion* region = atlas ? atlas->findRegion(imageName) : nullptr;
    if (region) setNewAttachmentByName(*region, attachmentName, slotName, skin);
    return region != nullptr;
}

void OrvaSkeletonAnimation::loadImageToSkin(std::string_view imageName, std::string_view slotName,
                                            std::string_view attachmentName) {
    // The order here follows SlotDescription, slot first and image last, unlike the parameters.
    loadImagesToSkin({{std::string(slotName), std::string(attachmentName), std::string(imageName)}});
}

void OrvaSkeletonAnimation::loadImagesToSkin(const std::vector<SlotDescription>& images) {
    // A fresh skin each time, so nothing from an earlier call carries over. An image that fails to
    // load is skipped and the rest still apply.
    auto skin = std::make_shared<Skin>("additionalSkin");
    for (const SlotDescription& image : images)
        loadImage(image.imageName, image.slotName, image.attachmentName, skin.get());
    getSkeleton().setSkin(std::move(skin));
}

const SkeletonClip* OrvaSkeletonAnimation::findAnimation(std::string_view name) const {
    const SkeletonClip* animation = getSkeleton().getData().findAnimation(name);
    if (!animation) logError("A skeleton has no animation \"{}\"", name);
    return animation;
}

Slot* OrvaSkeletonAnimation::slotAt(int index) {
    auto& slots = getSkeleton().slots;
    // With 5 slots, 0 to 4 are valid; -1 and 5 give null.
    return index >= 0 && index < std::ssize(slots) ? &slots[index] : nullptr;
}

void OrvaSkeletonAnimation::mirror(float& scale, bool flipped) {
    // Compares the wanted state with the present sign, so repeating a call does not flip back. A
    // scale of 0.8 becomes -0.8 and keeps its size.
    if (flipped == (scale < 0)) return;
    scale = -scale;
    advance(0);
}
