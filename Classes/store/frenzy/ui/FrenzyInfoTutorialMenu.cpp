/*
 * Adds the current discount percentage to the tutorial pages that the base class builds. The base
 * init must succeed first, as the label belongs to the layout it loads.
 */
#include "store/frenzy/ui/FrenzyInfoTutorialMenu.h"

#include "Base/localization/LocalizedText.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

FrenzyInfoTutorialMenu* FrenzyInfoTutorialMenu::create(MatchTabbedMenu* menu) {
    return menu ? createObjectFunction<FrenzyInfoTutorialMenu>(*menu) : nullptr;
}

bool FrenzyInfoTutorialMenu::init(MatchTabbedMenu& menu) {
    if (!BaseFrenzyNPCTutorialMenu::init(menu)) return false;
    setLabel("percentLabel",
             LocalizedText::createFromInteger(FrenzyOfferController::get().getDiscountPercent(), "", "%"));
    return true;
}
