#pragma once

#include <string>

#include "engine/Forward.h"
#include "matching/deck/NPCCategory.h"
#include "matching/deck/SwipeDirection.h"

class NPCProfile;

namespace engine {
class MenuItemSprite;
}

/// The pictures that set a category of NPC apart on its card. The members are those of the front.
struct CardArt {
    /// The discount's colours go before those of any category, but the badge stays.
    static CardArt forNPC(const NPCProfile& npc, NPCCategory category, bool discounted);

    // The back of the card
    static std::string getBackPicture(const NPCProfile& npc, NPCCategory category, bool discounted);
    /// Normal and selected.
    static std::pair<std::string, std::string> getFlipButtonPictures(NPCCategory category);

    std::string descriptionOverlay;
    std::string readMoreBackground;
    /// Empty for no badge.
    std::string badgeBackground;
    /// In English.
    std::string badgeText;
    std::string badgeIcon;
};

/// The picture of the pass or like button in the season's decorations; empty when none are up.
std::string getSeasonalSwipeButtonImage(SwipeDirection direction, std::string_view state = {});
/// Out of season the button stays as it is.
void dressSwipeButtonForSeason(engine::MenuItemSprite& button, SwipeDirection direction);
