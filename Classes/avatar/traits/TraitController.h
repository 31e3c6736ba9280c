#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

class ScrollableLayer;
class TraitProfile;

/// How `TraitController::addTraitsList` lays out its grid.
struct TraitGrid {
    /// 0 is the view's top edge.
    float topY = 0;
    /// Traits that the player has not seen yet wear a badge, pulse and shine.
    bool markUnseen = false;
    bool makeScrollLayer = false;
    /// 0 is as many as fit.
    int columns = 0;
    /// Three columns around the menu's middle, where even the traits that the player lacks are in colour.
    bool centred = false;
    float extraHeight = 0;
};

/// Shows traits: as a grid of cells, and one by one in a popup; and records the player's choices among them.
class TraitController : public engine::Ref {
public:
    // The tags within a cell, whose own tag is its trait's id.
    static constexpr int kIconTag = 234;
    static constexpr int kUnseenBadgeTag = 123;  ///< A child of the icon.
    static constexpr int kChosenMarkTag = 555;

    using TapCallback = std::function<void(engine::MenuItem* cell)>;

    static TraitController& get();

    /// Places a cell for each trait in the menu, reusing those that it has. Null unless a scroll layer is asked for.
    static ScrollableLayer* addTraitsList(const std::vector<const TraitProfile*>& traits, engine::Node& view,
                                          engine::Menu& menu, const TapCallback& onTap, const TraitGrid& grid);
    static void resetUnseenTraitVisuals(engine::Node& cell, bool animated);

    /// Describes the trait, or the achievement that awards it. `source` names the screen for analytics.
    static void openTraitInfoPopup(int traitId, std::string_view source, std::optional<int> npcId = {},
                                   bool canNavigate = false);

    /// Puts an owned trait into a profile slot, tells the server and counts the profile as updated.
    static void chooseTrait(int slot, int traitId);
    /// Clears the unseen marks of every collected trait and tells the server, if any was unseen.
    static void markAllTraitsSeen();
};
