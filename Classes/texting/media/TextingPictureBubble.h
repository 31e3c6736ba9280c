#pragma once

#include "texting/media/TextingMediaBubble.h"

/// What a photo and a clip share: a picture cut to the bubble's shape, blurred until it is bought. There are two of
/// everything, one with the tail and one without, of which one shows.
class TextingPictureBubble : public TextingMediaBubble {
protected:
    /// Of a medium's pixels.
    static constexpr float kPictureScale = 0.6f;

    bool initialize(std::string_view layoutFile, const Content& content, std::string pictureName);
    /// Shows the picture, and the lock if there is one. For when the files are there.
    void setAppearance(bool animated);
    void onMediaUnlocked() override;

    /// The node that holds the medium, with its origin in the middle.
    engine::Node& getClip(bool withTail) const { return withTail ? *tailClip_ : *noTailClip_; }
    engine::Node& getBackground(bool withTail) const { return node(withTail ? "bgTail" : "bgNoTail"); }
    /// The one in sight; null until the files are there.
    engine::Node* findPicture() const;

private:
    static engine::Node* createClippedScissorNode(engine::Node& background, bool withTail);
    engine::Sprite& createImage(engine::Node& clip) const;
    void setBgVisibility(bool visible) override;

    std::string pictureName_;
    engine::Node* tailClip_ = nullptr;
    engine::Node* noTailClip_ = nullptr;
};
