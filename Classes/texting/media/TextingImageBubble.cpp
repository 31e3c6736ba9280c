/*
 * Shows a photo message on top of TextingPictureBubble. init finds the photo, sets up the bubble
 * and its marker, reports the view and plays a sound; unlocking refreshes the marker and reports
 * the photo as opened.
 */
#include "texting/media/TextingImageBubble.h"

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "npcs/records/PhotoProfile.h"
#include "platform/sound/WwiseWrapper.h"
#include "story/engine/profiles/StoryInstructionProfileShowMedia.h"

TextingImageBubble* TextingImageBubble::create(StoryInstructionProfileShowMedia& message, bool animated) {
    return engine::createObjectFunction<TextingImageBubble>(message, animated);
}

bool TextingImageBubble::init(StoryInstructionProfileShowMedia& message, bool animated) {
    const PhotoProfile* photo = GameProfile::get().getProfile(message.mediaId, tables::kPhotos);
    if (!photo || !initialize("TextingImageBubble.plist", {message, message.emojiChoice, *photo, RewardType::Image},
                              photo->getFilename(getNPCId()))) {
        return false;
    }
    isHot_ = photo->isHot;

    whenDownloaded([this, animated] { setAppearance(animated); });
    // Reads isHot_ and locked_, so it has to follow the set-up above.
    setImageHotnessIndicator();
    reportShown(animated, isHot_);
    WwiseWrapper::get().playMusicEffect("mussfx_randompluck");
    return true;
}

void TextingImageBubble::setImageHotnessIndicator() {
    const bool enabled = boolForKey(Parameters::get().getParameters(), "newImageHotnessEnabled");
    // All three must hold, so a photo that is no longer locked shows no marker.
    node("hotnessNode").setVisible(enabled && locked_ && isHot_);
}

void TextingImageBubble::onMediaUnlocked() {
    TextingPictureBubble::onMediaUnlocked();
    // The marker depends on locked_, so it is worked out again after the unlocking.
    setImageHotnessIndicator();
    reportOpened(isHot_);
}
