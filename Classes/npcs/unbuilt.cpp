// What the gallery calls in features that are not built yet. Each body gives way to the real one.

#include "store/spending/PurchaseUtilities.h"
#include "story/dating/StoryReadingController.h"
#include "story/meters/LoveMeterHandler.h"
#include "story/meters/LovePointsAnimatedIcon.h"
#include "texting/chats/ChatMenu.h"

// These definitions are weak, so the linker prefers an ordinary definition of the same function
// and reports no duplicate.
[[gnu::weak]] void ChatMenu::openNpcProfile(const NPCProfile&, GalleryTab, MenuOpenCause) {}
[[gnu::weak]] void StoryReadingController::addLoveInterestPoints(float, bool) {}
// Neither Action is called here, so with this body a purchase ends without running the buyer's
// success callback.
[[gnu::weak]] void PurchaseUtilities::purchaseCollectible(RewardType, int, int, std::string, const CollectibleProfile&,
                                                          int, Action, Action, bool, Location) {}
// Callers get null from this body.
[[gnu::weak]] LoveMeterHandler* LoveMeterHandler::create(QELLayer&, float, Location) {
    return nullptr;
}
[[gnu::weak]] void LoveMeterHandler::setNPC(NPCState*) {}
[[gnu::weak]] LovePointsAnimatedIcon* LovePointsAnimatedIcon::create(Variant, int, bool, bool) {
    return nullptr;
}
[[gnu::weak]] void LovePointsAnimatedIcon::collectAnimationFromNPCProfileMenu() {}
[[gnu::weak]] void LovePointsAnimatedIcon::onExit() {}
// Defaulted outside the class, so that it too can be weak and replaced.
[[gnu::weak]] LoveMeterHandler::~LoveMeterHandler() = default;
