/*
 * Fills one replay card from a chapter's parameters and from whether the controller says the
 * chapter was entered. That one answer decides the art, the teaser, the lock and whether the
 * button works. A tap on the button asks for confirmation through the controller, and only the
 * confirmation callback resets the story to this chapter.
 */
#include "dating_show/replay/DatingShowReplayCard.h"

#include "Base/nodes/Masking.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowProfile.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

constexpr std::string_view kArtMask = "npc_bonus_date_mask.webp";

/// "01" for the first chapter, "12" for the twelfth.
std::string chapterNumber(int index) {
    const int number = index + 1;
    // Tens and units are written apart to keep the leading zero: index 8 gives 9, so "0" and "9".
    return std::to_string(number / 10) + std::to_string(number % 10);
}

}  // namespace

DatingShowReplayCard* DatingShowReplayCard::create(int chapterIndex, const DatingShowConversationParameters& chapter) {
    return createObjectFunction<DatingShowReplayCard>(chapterIndex, chapter);
}

bool DatingShowReplayCard::init(int chapterIndex, const DatingShowConversationParameters& chapter) {
    if (!initScreen("DatingShowReplayCard.plist")) return false;
    chapterIndex_ = chapterIndex;
    setTouchEnabled(false);
    // The menu places each card by its centre, so the anchor point has to count.
    setIgnoreAnchorPointForPosition(false);
    // The menu stacks the cards by this height.
    setContentSize(rootNode().getContentSize());
    setAppearance(chapter);
    return true;
}

void DatingShowReplayCard::setAppearance(const DatingShowConversationParameters& chapter) {
    setLabel("chapterNumberLabel", chapterNumber(chapterIndex_));
    const bool entered = DatingShowController::get().wasConversationEnteredForIndex(chapterIndex_);
    if (entered) {
        Sprite* art = Sprite::create(chapter.loadingBackgroundFileName);
        if (!art) art = Sprite::create(DatingShowController::get().getFallbackLoadingBackgroundName());
        Sprite* mask = Sprite::create(kArtMask);
        // Needs both art and mask. If either is missing, the locked backdrop stays, yet the teaser
        // and the button still show the chapter as entered.
        if (Sprite* clipped = art && mask ? maskToSpriteWhite(*art, *mask) : nullptr) {
            Node& holder = node("backgroundHolder");
            clipped->setPosition({holder.getContentSize().width / 2, holder.getContentSize().height / 2});
            clipped->setScale(ipadRetinaScaleFactor);
            holder.addChild(clipped);
            node("backgroundLocked").setVisible(false);
        }
        setLabel("descriptionLabel", chapter.loadingDescription);
    }
    node<MenuItem>("replayButton").setEnabled(entered);
    node("lockIcon").setVisible(!entered);
    node("overlaySprite").setVisible(entered);
}

Handler DatingShowReplayCard::getHandleForSelector(std::string_view name) {
    return select(name, {{"replayClicked", &DatingShowReplayCard::onReplayClicked}});
}

void DatingShowReplayCard::onReplayClicked() {
    // Takes the index by value, so the callback does not depend on the card when the player
    // confirms.
    DatingShowController::get().showChapterReplayConfirmationPopup([index = chapterIndex_] {
        DatingShowController::get().resetToStartOfConversationIndex(index, "Conversation", "ReplayMenu");
    });
}
