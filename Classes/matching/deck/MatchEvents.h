#pragma once

#include <string_view>

// The events of matching. They carry no data unless it says so here.

/// Somebody has been matched, or has had their story reset.
inline constexpr std::string_view kNPCMatchedRefreshUI = "npcMatchedRefreshUI";
/// Carries the NPC's id, an int.
inline constexpr std::string_view kMatchMenuPopupClosed = "matchMenuPopupClosed";
/// There may be more to deal. It is a progress event.
inline constexpr std::string_view kNewNPCAppearedInBatch = "newNPCAppearedInBatch";
/// A tutorial covers the swipe screen.
inline constexpr std::string_view kOverlayOpenedOnMatchMenu = "overlayOpenedOnMatchMenu";
