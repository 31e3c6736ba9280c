#include "engagement/campaigns/screens/CampaignLevel.h"

#include <string>

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "engagement/campaigns/EngagementCampaignsLevelInfo.h"
#include "engine/scene/Node.h"

LocalizedText campaign_level::levelText(const EngagementCampaignsLevelInfo& level) {
    return LocalizedText::createAndTranslate("lvl: [level]").with("[level]", std::to_string(level.index + 1));
}

void campaign_level::fillBar(engine::Node& fill, const engine::Node& track, float fraction) {
    setContentWidth(fill, track.getContentSize().width * fraction);
}
