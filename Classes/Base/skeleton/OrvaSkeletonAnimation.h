#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"

/// The game's skeleton node: characters, animated props and clips. Nodes of one file share its data, and pictures such
/// as clothes and hair can be swapped into their slots while the game runs. A hidden one stands still.
class OrvaSkeletonAnimation : public engine::SkeletonAnimation {
public:
    struct SlotDescription {
        std::string slotName;
        std::string attachmentName;
        std::string imageName;
    };

    /// Null, and logged, when a file is missing or corrupt. The first scale asked of a file holds for all its nodes.
    static OrvaSkeletonAnimation* createWithCache(std::string_view skeletonFile, std::string_view atlasFile,
                                                  float scale = 1);
    bool init(std::string_view skeletonFile, std::string_view atlasFile, float scale);

    /// Poses the skeleton without waiting for a frame.
    void initialSkeletonUpdate() { advance(0); }

    // Animations. Playing one that the file lacks is logged and gives false.

    bool runAnimation(std::string_view name, bool loop);
    /// Plays it after those that run or wait.
    bool addAnimation(std::string_view name, bool loop);
    void setMix(std::string_view from, std::string_view to, float duration);
    /// Goes back to the setup pose.
    bool stopAnimation();

    /// Empty when none plays.
    std::string getCurrentAnimation() const;
    float getAnimationDuration() const;
    bool isAnimationCompleted() const;
    engine::ValueVector getAnimations() const;

    // These listen to the animation that is playing now, and to no later one.
    void addEventListener(engine::TrackEntry::EventListener listener);
    void addAnimationCompletedListener(engine::TrackEntry::Listener listener);
    void addAnimationEndListener(engine::TrackEntry::Listener listener);

    // Geometry, offset by the node's position but not scaled

    /// The bounds that the file gives.
    engine::Rect getActiveRect() const;
    /// Around the rectangle that the slot shows; all zero when it shows a mesh or nothing.
    engine::Rect getRectForSlot(std::string_view slotName) const;
    engine::Vec2 getCenterForSlot(std::string_view slotName) const { return getRectForSlot(slotName).center(); }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlipX() const { return getSkeleton().scale.x < 0; }
    bool isFlipY() const { return getSkeleton().scale.y < 0; }

    // Slot colours. An index that names no slot, such as -1, changes none.

    void setSlotColor(int slotIndex, engine::Color3B color);
    void setSlotAlfa(int slotIndex, int alpha);
    /// Stops all the node's actions first, an earlier fade and its completion among them.
    void animateSlotFadeTo(float duration, int slotIndex, int alpha, std::function<void()> completion = {});

    // Pictures

    void removeAttachment(std::string_view slotName) { setNewAttachment(nullptr, slotName); }
    void setNewAttachment(engine::AttachmentPtr attachment, std::string_view slotName);
    /// Shows the region in the target slot, shaped like the template slot's attachment of that name; nothing happens
    /// when there is none. Filed in a skin, the picture also outlasts a return to the setup pose.
    void setNewAttachment(const engine::AtlasRegion& region, std::string_view templateSlot,
                          std::string_view attachmentName, std::string_view targetSlot, engine::Skin* skin = nullptr);
    void setNewAttachmentByBone(const engine::AtlasRegion& region, std::string_view templateSlot,
                                std::string_view targetSlot, engine::Skin* skin = nullptr);
    void setNewAttachmentByName(const engine::AtlasRegion& region, std::string_view attachmentName,
                                std::string_view slotName, engine::Skin* skin = nullptr);

    /// Takes a use of the image in the atlas cache. False when it cannot be loaded.
    bool loadImage(std::string_view imageName, std::string_view slotName, std::string_view attachmentName,
                   engine::Skin* skin = nullptr);
    /// Each call replaces the images of the one before.
    void loadImageToSkin(std::string_view imageName, std::string_view slotName, std::string_view attachmentName);
    void loadImagesToSkin(const std::vector<SlotDescription>& images);

private:
    const engine::SkeletonClip* findAnimation(std::string_view name) const;
    engine::Slot* slotAt(int index);
    void mirror(float& scale, bool flipped);
};
