/*
 * Edits how many gifts of one kind the player holds. A tap on a row goes through giftTypeClicked
 * to chooseType, which keeps the kind and shows its stored count. The increase and reduce handlers
 * change only the number in the giftPointsAmount label, which serves as the working copy;
 * editGifts reads it back, writes it to PlayerState and reports it to QRSFanGifts. Choosing
 * another kind before that drops the change, because showCount overwrites the label.
 */
#include "settings/debug/FanGiftDebugMenu.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "Base/hud/MainLayer.h"
#include "Base/localization/LocalizedText.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/QRSFanGifts.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardHelper.h"
#include "store/rewards/RewardType.h"
#include "story/engine/LeadingInteger.h"

using namespace engine;

namespace {

/// A row of the menu: its button, the kind of gift, and the label that names it, or else the name itself.
struct GiftRow {
    std::string_view button;
    RewardType type;
    std::string_view label;
    std::string_view name = {};
};

// Each button needs its selector in kRowSelectors too, or its click is not routed to
// giftTypeClicked. That array takes its size from this one: a selector too many does not compile,
// but one too few leaves an empty name at its end.
constexpr std::array kRows{
    GiftRow{"inviteAnNPCBackOnlineButton", RewardType::InviteOnline, "inviteAnNPCBackOnlineLabel"},
    GiftRow{"reduceTimeForBatchButton", RewardType::ReduceTime, "reduceTimeForBatchLabel"},
    GiftRow{"freePremiumChoiceButton", RewardType::SpecialChoice, "freePremiumChoiceLabel"},
    GiftRow{"freeOutfitDateButton", RewardType::DateOutfit, "freeOutfitDateLabel"},
    GiftRow{"freeImageButton", RewardType::Image, "freeImageLabel"},
    GiftRow{"freeVideoButton", RewardType::Video, "freeVideoLabel"},
    GiftRow{"freeAudioButton", RewardType::Audio, "freeAudioLabel"},
    GiftRow{"endDateGiftButton", RewardType::DateGift, "endDateLabel"},
    GiftRow{"freeImageFragmentButton", RewardType::ImageFragment, {}, "Image Fragment"},
    GiftRow{"freeVideoFragmentButton", RewardType::VideoFragment, {}, "Video Fragment"},
    GiftRow{"freeAudioFragmentButton", RewardType::AudioFragment, {}, "Audio Fragment"},
    GiftRow{"freePremiumChoiceFragmentButton", RewardType::SpecialChoiceFragment, {}, "Premium choice fragment"},
    GiftRow{"freeOutfitDateFragmentButton", RewardType::DateOutfitFragment, {}, "Date outfit fragment"},
};
// The rows' selectors, in the order of the table.
constexpr std::array<std::string_view, kRows.size()> kRowSelectors{"inviteAnNPCBackOnlineClicked",
                                                                   "reduceTimeForBatchClicked",
                                                                   "freePremiumChoiceClicked",
                                                                   "freeOutfitDateClicked",
                                                                   "freeImageClicked",
                                                                   "freeVideoClicked",
                                                                   "freeAudioClicked",
                                                                   "endDateGiftClicked",
                                                                   "freeImageFragmentClicked",
                                                                   "freeVideoFragmentClicked",
                                                                   "freeAudioFragmentClicked",
                                                                   "freePremiumChoiceFragmentClicked",
                                                                   "freeOutfitDateFragmentClicked"};

}  // namespace

FanGiftDebugMenu* FanGiftDebugMenu::create() {
    return createObjectFunction<FanGiftDebugMenu>();
}

bool FanGiftDebugMenu::init() {
    if (!initPopup("FanGiftDebugMenu.plist", {.size = MainLayer::popupWithFooterSize()})) return false;
    // The field has no initial value in its declaration, so it must be set before showCount reads
    // it. Gems has no row in the table; it stands until a row is tapped.
    selectedType_ = RewardType::Gems;
    showCount();
    return true;
}

Handler FanGiftDebugMenu::getHandleForSelector(std::string_view name) {
    using Menu = FanGiftDebugMenu;
    if (std::ranges::find(kRowSelectors, name) != kRowSelectors.end()) return &Menu::giftTypeClicked;
    return select(
        name,
        {{"increaseGifts", &Menu::increaseGifts}, {"reduceGifts", &Menu::reduceGifts}, {"editGifts", &Menu::editGifts}},
        &Menu::exitMenu);
}

void FanGiftDebugMenu::giftTypeClicked(MenuItem& row) {
    // The rows share this handler, so the tapped item's name tells them apart and must equal the
    // button text in kRows. An unknown name leaves the choice as it was.
    const auto found = std::ranges::find(kRows, row.getName(), &GiftRow::button);
    if (found == kRows.end()) return;
    // A row with a label borrows the text on screen; the fragment rows have none and use their
    // fixed name, such as Image Fragment.
    chooseType(found->type, std::string(found->label.empty() ? found->name : node<Label>(found->label).getString()));
}

void FanGiftDebugMenu::chooseType(RewardType type, std::string name) {
    selectedType_ = type;
    setLabel("giftTypeLabel", name);
    showCount();
}

void FanGiftDebugMenu::showCount() {
    setLabel("giftPointsAmount",
             LocalizedText::createFromInteger(PlayerState::get().getGiftCountByType(selectedType_)));
}

int FanGiftDebugMenu::shownAmount() const {
    // A label text that yields no number counts as 0.
    return leadingInteger(node<Label>("giftPointsAmount").getString()).value_or(0);
}

void FanGiftDebugMenu::increaseGifts() {
    const int amount = shownAmount();
    // At the largest int, adding one would overflow, so the count goes on at 1; otherwise 5
    // becomes 6.
    setLabel("giftPointsAmount",
             LocalizedText::createFromInteger(amount == std::numeric_limits<int>::max() ? 1 : amount + 1));
}

void FanGiftDebugMenu::reduceGifts() {
    // Raising the amount to at least 1 first keeps the result from going below zero: 3 gives 2,
    // while 1 and 0 both give 0.
    setLabel("giftPointsAmount", LocalizedText::createFromInteger(std::max(shownAmount(), 1) - 1));
}

void FanGiftDebugMenu::editGifts() {
    const int amount = shownAmount();
    PlayerState::get().setGiftCountByType(selectedType_, amount);
    QRSFanGifts::get().debugGiftAmountChanged(amount, static_cast<int>(selectedType_));
    // For a fragment the count is read again from PlayerState, so the label shows what is held
    // after both calls instead of the number sent.
    if (RewardHelper::isTypeAFragment(selectedType_)) showCount();
}
