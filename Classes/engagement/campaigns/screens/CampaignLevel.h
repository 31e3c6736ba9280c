#pragma once

#include "engine/Forward.h"

class LocalizedText;
struct EngagementCampaignsLevelInfo;

/// How the campaign's screens show a level: its number as "lvl: N", a bar filled to the level's share, and the player.
namespace campaign_level {

/// The translation of "lvl: [level]", with the level's number as people count.
LocalizedText levelText(const EngagementCampaignsLevelInfo& level);
/// Gives `fill` the share of `track`'s width, keeping its own height.
void fillBar(engine::Node& fill, const engine::Node& track, float fraction);
/// Puts the player's round portrait, as wide as the holder, in the holder's middle, in place of what it held.
void showPlayerAvatar(engine::Node& holder, bool mirrored = false);

}  // namespace campaign_level
