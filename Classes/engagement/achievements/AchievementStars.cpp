/*
 * Picks each star's texture by comparing its index with the levels collected: with two collected,
 * star_0 and star_1 are full, star_2 empty.
 */
#include "engagement/achievements/AchievementStars.h"

#include "Base/layout/QELLayer.h"
#include "engine/render/Sprite.h"

void achievement_stars::fill(const QELLayer& layout, int levelsCollected) {
    for (int star = 0; star < kCount; ++star) {
        auto* sprite = layout.findNode<engine::Sprite>("star_%d", star);
        if (!sprite) continue;
        sprite->setTexture(star < levelsCollected ? kFull : kEmpty);
        sprite->removeAllChildren();
    }
}
