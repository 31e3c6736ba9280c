#pragma once

#include <string>

#include "matching/cards/MatchBaseCard.h"
#include "matching/cards/MatchCardLocation.h"

class NPCProfile;
class NPCProfileMenuShort;
struct CardArt;

namespace engine {
class NineSliceSprite;
}

/// An NPC's card: picture, name, quote and interests on the front, and the short profile on the back.
///
/// It is hidden until it is dressed with `setCardAppearance`, and can be dressed again for somebody else.
class MatchNPCCard : public MatchBaseCard {
public:
    /// What the card says that a tap will do.
    enum class Hint { ReadMore, TapToView };

    static MatchNPCCard* create(MatchCardLocation location, Hint hint);
    bool init(MatchCardLocation location, Hint hint);

    /// The quote as a small card shows it: a long one ends after a word, with an ellipsis.
    static std::string shortenQuote(const std::string& quote);

    /// Shows the card, front up.
    void setCardAppearance(const NPCProfile& npc);
    /// Shrinks the card, but its small print less so.
    void resizeCardWithMultiplier(float factor);
    void makeCharacterGrayscale();
    /// Dresses the card again, for a discount that has begun or ended. A hidden card stays hidden.
    void onFrenzyUIRefresh();

    /// Turns the card over, with all touches blocked meanwhile.
    void animateFlipCard();
    /// Removes the back.
    void resetNPCProfileMenu();

    const NPCProfile* profile = nullptr;
    std::string pictureFileName;

private:
    void resetCardState();
    void setNPCAppearance();
    void setNPCTags();
    void setLocalizationFlagAppearance();
    void adjustBadgePositionForLocalizationFlag();
    void setCardOverlays(const CardArt& art, bool discounted);
    void setBadgeAppearance(const CardArt& art);
    /// Returns the width of the whole badge.
    float placeBadgeIcon(const CardArt& art, float textRoom);
    void setTimeLimitedSticker(bool visible, bool seasonal);

    void flipFront(int turn);
    void flipBack(int turn);
    void finishFlip();

    /// The back; null until the first flip.
    NPCProfileMenuShort* profileMenu_ = nullptr;
    engine::NineSliceSprite* badgeBackground_ = nullptr;
    engine::Vec2 moreInfoPosition_;
    MatchCardLocation location_ = MatchCardLocation::Swiping;
    bool showLocalizationFlag_ = false;
    /// How much larger than on a full card the tags' text is drawn, so that it still reads on a smaller one.
    float tagScale_ = 1;
};
