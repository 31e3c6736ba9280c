/*
 * Draws the parts that the campaign's screens have in common, working on nodes the caller passes
 * in and keeping no state of its own.
 */
#include "engagement/campaigns/screens/CampaignLevel.h"

#include <string>

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engagement/campaigns/EngagementCampaignsLevelInfo.h"
#include "engine/render/Sprite.h"

LocalizedText campaign_level::levelText(const EngagementCampaignsLevelInfo& level) {
    return LocalizedText::createAndTranslate("lvl: [level]").with("[level]", std::to_string(level.index + 1));
}

void campaign_level::fillBar(engine::Node& fill, const engine::Node& track, float fraction) {
    // A track 200 wide and a fraction of 0.25 give a fill 50 wide.
    setContentWidth(fill, track.getContentSize().width * fraction);
}

void campaign_level::showPlayerAvatar(engine::Node& holder, bool mirrored) {
    // Clearing first lets a repeated call replace the portrait; if none can be made, the holder
    // stays empty.
    holder.removeAllChildren();
    engine::Sprite* avatar = AvatarCreator::createCirclePlayerAvatar(holder.getContentSize().width);
    if (!avatar) return;
    avatar->setFlippedX(mirrored);
    avatar->setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
    holder.addChild(avatar);
}
