/*
 * Sizes the banner to its layout's root and anchors it at the centre, so that it can be placed
 * like a single node.
 */
#include "store/frenzy/ui/FrenzyOfferBanner.h"

using namespace engine;

FrenzyOfferBanner* FrenzyOfferBanner::create() {
    return createObjectFunction<FrenzyOfferBanner>();
}

bool FrenzyOfferBanner::init() {
    if (!BaseFrenzyOfferBanner::init(/*overlay=*/false)) return false;
    setContentSize(rootNode().getContentSize());
    attachLayout();
    setAnchorPoint(anchor::kCenter);
    return true;
}
