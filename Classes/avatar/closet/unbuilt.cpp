// What the closets call in features that are not built yet.

#include "avatar/looks/ChangeLookType.h"
#include "store/rewards/RewardType.h"
#include "store/spending/Payment.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/scene/ConversationMenu.h"

// Weak, like the other functions here, so an ordinary definition elsewhere replaces it at link
// time instead of clashing with it.
[[gnu::weak]] void ConversationState::setWwiseState(std::string_view, std::string_view) {}

[[gnu::weak]] void ConversationMenu::changeSkin(int, const PlayerLook&) {}
[[gnu::weak]] void ConversationMenu::setRightHeaderState(HeaderRightState) {}

// Answers for every look that it has not been bought.
[[gnu::weak]] bool StoryReadingController::isLookBought(ChangeLookType, int) const {
    return false;
}
[[gnu::weak]] void StoryReadingController::playerLookChosen(ChangeLookType, int, int, int, int) {}
// Null stands for no active conversation. `ChooseLookMenu::confirm` tests for it and then sets the
// intensity on the sound engine alone.
[[gnu::weak]] ConversationState* StoryReadingController::getActiveConversationState() const {
    return nullptr;
}

/// Takes the payment, but has no story to report it to.
[[gnu::weak]] void PurchaseUtilities::purchasePremiumLook(ChangeLookType type, int, int, int price, Action onSuccess,
                                                          Action onFailure, bool gemsOnly, bool, Location location) {
    // An outfit with `gemsOnly` false goes through as `DateOutfit`. A hairstyle, or an outfit with
    // `gemsOnly` true, goes through as `None`.
    const bool ticketPays = type == ChangeLookType::Outfit && !gemsOnly;
    tryGift(ticketPays ? RewardType::DateOutfit : RewardType::None, price,
            {.onSuccess = std::move(onSuccess), .onFailure = std::move(onFailure), .location = location});
}
