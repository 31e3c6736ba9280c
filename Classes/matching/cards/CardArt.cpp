/*
 * Picks the picture names and badge texts for a profile card from the NPC's category, a discount
 * and the active season. CardArt::forNPC starts from the category's set and lays the discount over
 * it, while the back and the flip button have their own choices. Seasonal names are the plain file
 * names with the season's id in front, so a season's files must follow that pattern.
 */
#include "matching/cards/CardArt.h"

#include "Base/nodes/ButtonImages.h"
#include "matching/deck/MatchController.h"
#include "npcs/records/NPCProfile.h"
#include "shell/content/ContentController.h"

namespace {

constexpr const char* kPlainOverlay = "profile_card_content_overlay.webp";
constexpr const char* kPlainBack = "profile_card_back_overlay.webp";
constexpr const char* kReadMore = "profile_card_read_more.webp";
constexpr const char* kSpecialReadMore = "profile_card_read_more_special.webp";

int getSeason() {
    return ContentController::get().getActiveSeasonalDecorationsId();
}

// In season 3, "profile_card_back_overlay.webp" becomes "3_profile_card_back_overlay.webp".
std::string seasonal(std::string_view fileName) {
    return (std::to_string(getSeason()) + "_").append(fileName);
}

CardArt getCategoryArt(const NPCProfile& npc, NPCCategory category) {
    switch (category) {
        using enum NPCCategory;
        case AILegacy: return {"profile_card_cv_ai_legacy.webp", kReadMore, "badge_ai_legacy.webp", "Ai Legacy"};
        case AINew: return {"profile_card_cv_ai_new.webp", kReadMore, "badge_ai_new.webp", "Ai New"};
        case Premium:
            return {"profile_card_special_overlay.webp", kSpecialReadMore, "cv_badge_premium_gold_9s.webp", "Premium"};
        // The names come from the NPC's own record; forNPC replaces the overlay if it is empty.
        case TimeLimited: return {npc.overlayName, kSpecialReadMore, npc.upperBadgeName, npc.upperBadgeText};
        case NewStoryline: return {"profile_card_cv_purple.webp", kReadMore, "cv_badge_purple_9s.webp", "NEW"};
        case NewChapter: return {"profile_card_cv_blue.webp", kReadMore, "cv_badge_blue_9s.webp", "Updated"};
        case Hot: return {"profile_card_cv_hot.webp", kReadMore, "cv_badge_hot_9s.webp", "HOT"};
        // Every picture here takes the season's prefix. The badge text stays empty unless the NPC
        // is highlighted as a new storyline.
        case Seasonal:
            return {seasonal(kPlainOverlay), seasonal(kReadMore), seasonal("badge_seasonal_big.webp"),
                    MatchController::get().isNPCHighlightedAsNewStoryline(npc.profileId) ? "NEW" : "",
                    seasonal("badge_seasonal_icon.webp")};
        case Regular: break;
    }
    // Regular cards name only the overlay and the read-more picture, and set no badge.
    return {kPlainOverlay, kReadMore};
}

}  // namespace

CardArt CardArt::forNPC(const NPCProfile& npc, NPCCategory category, bool discounted) {
    CardArt art = getCategoryArt(npc, category);
    // A discount changes the overlay and the read-more picture but keeps the badge: a discounted
    // Premium card has the frenzy overlay and the normal read-more picture, yet still says
    // "Premium".
    if (discounted) {
        art.descriptionOverlay = "profile_card_frenzy_overlay.webp";
        art.readMoreBackground = kReadMore;
    }
    // Cards are reused, so one without an overlay of its own would keep the previous NPC's.
    if (art.descriptionOverlay.empty()) art.descriptionOverlay = kPlainOverlay;
    return art;
}

std::string CardArt::getBackPicture(const NPCProfile& npc, NPCCategory category, bool discounted) {
    // The discount is tested first, so it wins over each category's back, the seasonal one
    // included.
    if (discounted) return "profile_card_back_cv_frenzy.webp";
    switch (category) {
        using enum NPCCategory;
        case AILegacy: return "profile_card_back_cv_ai_legacy.webp";
        case AINew: return "profile_card_back_cv_ai_new.webp";
        case Premium: return "profile_card_back_overlay_special.webp";
        case TimeLimited: return npc.seasonalProfileCardName;
        case NewStoryline: return "profile_card_back_cv_purple.webp";
        case NewChapter: return "profile_card_back_cv_blue.webp";
        case Hot: return "profile_card_back_cv_hot.webp";
        case Seasonal: return seasonal(kPlainBack);
        case Regular: break;
    }
    return kPlainBack;
}

// The pair is the normal picture, then the selected one. Only Seasonal and Premium have their own;
// the other categories share the plain pair.
std::pair<std::string, std::string> CardArt::getFlipButtonPictures(NPCCategory category) {
    constexpr const char* kNormal = "profile_card_read_more_back.webp";
    constexpr const char* kSelected = "profile_card_read_more_back_selected.webp";
    if (category == NPCCategory::Seasonal) return {seasonal(kNormal), seasonal(kSelected)};
    if (category != NPCCategory::Premium) return {kNormal, kSelected};
    return {"profile_card_read_more_back_special.webp", "profile_card_read_more_back_special_selected.webp"};
}

// In season 3, a left swipe with the state "_selected" gives "3_btn_dislike_selected.webp". An id
// of 0 means that no season is active, and gives an empty name.
std::string getSeasonalSwipeButtonImage(SwipeDirection direction, std::string_view state) {
    if (getSeason() == 0) return {};
    return seasonal(direction == SwipeDirection::Left ? "btn_dislike" : "btn_like").append(state).append(".webp");
}

void dressSwipeButtonForSeason(engine::MenuItemSprite& button, SwipeDirection direction) {
    // Outside a season the button is left untouched and keeps the pictures it already has, instead
    // of being given empty names.
    if (getSeason() == 0) return;
    setMenuItemImagesByName(button, getSeasonalSwipeButtonImage(direction),
                            getSeasonalSwipeButtonImage(direction, "_selected"),
                            getSeasonalSwipeButtonImage(direction, "_disabled"));
}
