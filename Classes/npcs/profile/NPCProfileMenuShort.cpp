/*
 * Builds the back of a swipe card from an NPC's profile. The static methods fill in data on
 * whatever screen they are given and keep nothing, which lets NPCProfileMenuFull share the avatar
 * and the name. The private setters dress the card by category and discount. init() runs both
 * kinds, and setProfileNodeAppearance() ends with the quote, traits and zodiac sign. Taps on
 * traits are resolved by slot through getTraitInSlot(), while a tap to turn the card is only
 * posted as a notification.
 */
#include "npcs/profile/NPCProfileMenuShort.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/ZodiacProfile.h"
#include "Base/layout/TextColors.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/ButtonImages.h"
#include "Base/nodes/ShaderEffects.h"
#include "Base/util/StringHelpers.h"
#include "avatar/traits/TraitController.h"
#include "avatar/traits/TraitProfile.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/text/Label.h"
#include "matching/cards/CardArt.h"
#include "matching/cards/MatchCardLocation.h"
#include "matching/deck/MatchController.h"
#include "npcs/profile/NPCAvatar.h"
#include "npcs/profile/TraitSlots.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

namespace {

constexpr Color3B kOnline{128, 200, 83};
constexpr Color4F VIOLETE_RED{0.957f, 0.243f, 0.603f, 1};
constexpr Color4F PLUM{0.568f, 0.213f, 0.455f, 1};
// About half of the full opacity of 255.
constexpr int kMissingTraitOpacity = 127;
constexpr Vec2 kSeasonalReadMoreOffset{-5, 5};

}  // namespace

NPCProfileMenuShort* NPCProfileMenuShort::create(const NPCProfile& npc, Size size, MatchCardLocation location) {
    return createObjectFunction<NPCProfileMenuShort>(npc, size, location);
}

bool NPCProfileMenuShort::init(const NPCProfile& npc, Size size, MatchCardLocation location) {
    if (!initScreen("NPCMenuShort.plist", {.size = size})) return false;
    npc_ = &npc;
    location_ = location;
    // Remembered as the layout has it, before setProfileNodeAppearance() shifts the node from
    // there.
    readMorePosition_ = node("readMoreNode").getPosition();
    setAvatarNodeAppearance(*this, npc);
    setName(*this, npc);
    setProfileNodeAppearance();

    // Lets the children fade with the card. Without it, an opacity set on the card would not reach
    // them.
    setCascadeOpacityEnabled(true);
    setVisible(false);
    setScaleX(-1);
    setTouchEnabled(false);
    return true;
}

Handler NPCProfileMenuShort::getHandleForSelector(std::string_view name) {
    return select(name, {{"flipCardClicked", &NPCProfileMenuShort::flipCardClicked},
                         {"traitClicked", &NPCProfileMenuShort::traitClicked}});
}

void NPCProfileMenuShort::onEnter() {
    QELLayer::onEnter();
    // The flip is reported whenever this side enters the scene, not when it is made, so init()
    // must have set npc_ and location_ by then.
    AnalyticsController::onNPCCardFlipped(*npc_, getMatchCardAnalyticsPlacement(location_));
}

void NPCProfileMenuShort::flipCardClicked() {
    postNotification(kNotificationFlipCard);
}

void NPCProfileMenuShort::traitClicked(MenuItem& button) {
    // The button's tag is the slot number, and a slot without a trait opens nothing.
    if (const TraitProfile* trait = getTraitInSlot(*npc_, button.getTag())) {
        TraitController::openTraitInfoPopup(trait->profileId, "NpcCard", npc_->profileId, /*canNavigate=*/true);
    }
}

// The looks of the category

void NPCProfileMenuShort::setProfileNodeAppearance() {
    const NPCCategory category = MatchController::get().getNPCCategory(*npc_);
    const bool discounted = FrenzyOfferController::get().isDiscountActiveForSpecificNPC(npc_->profileId);
    const bool seasonal = category == NPCCategory::Seasonal;
    setBackgroundTexture(category, discounted);
    setReadMoreTextures(category);
    setReadMoreBackArrowTexture(seasonal);
    setReadMoreLabelColor(seasonal);
    setNPCNameColor(category, discounted);

    // The shift is added to the saved position, so running this again would not add it up. If the
    // offset scales to itself, a node at (300, 40) goes to (295, 45). A discounted seasonal card
    // gets no shift.
    const Vec2 offset = seasonal && !discounted ? scaled(kSeasonalReadMoreOffset) : Vec2{};
    node("readMoreNode").setPosition(readMorePosition_ + offset);
    setNPCInfo(*this, *npc_, /*fullAboutMe=*/false);
}

void NPCProfileMenuShort::setBackgroundTexture(NPCCategory category, bool discounted) {
    const std::string picture = CardArt::getBackPicture(*npc_, category, discounted);
    // An empty name means that the background of the layout stays.
    if (!picture.empty()) node<Sprite>("background").setTexture(picture);
}

void NPCProfileMenuShort::setReadMoreTextures(NPCCategory category) {
    const auto [normal, selected] = CardArt::getFlipButtonPictures(category);
    setNormalAndSelectedImageByName(node<MenuItemImage>("readMoreButton"), normal, selected);
}

void NPCProfileMenuShort::setReadMoreBackArrowTexture(bool seasonal) {
    node<Sprite>("readMoreBack")
        .setTexture(seasonal ? "profile_card_read_more_icon.webp" : "profile_card_read_more_icon_special.webp");
}

void NPCProfileMenuShort::setReadMoreLabelColor(bool seasonal) {
    node<Label>("readMoreLabel").setTextColor(seasonal ? DEFAULT_LIGHT_TEXT_COLOR4B : DEFAULT_DARK_TEXT_COLOR4B);
}

void NPCProfileMenuShort::setNPCNameColor(NPCCategory category, bool discounted) {
    // A discount outweighs the category: the name on a seasonal card is light, but dark once the
    // card is discounted.
    const bool isOnPale = discounted || category == NPCCategory::Regular || category == NPCCategory::Premium;
    node<Label>("nameLabel").setTextColor(isOnPale ? DEFAULT_DARK_TEXT_COLOR4B : DEFAULT_LIGHT_TEXT_COLOR4B);
}

// The profile

void NPCProfileMenuShort::setAvatarNodeAppearance(QELLayer& screen, const NPCProfile& npc) {
    const NPCState* state = NPCState::get(npc.profileId);
    // An NPC without a state, such as an AI character, counts as online.
    screen.node("onlineStatus").setColor(!state || state->isNPCOnline() ? kOnline : colors::kWhite);
    addNPCAvatar(screen.node("avatarPlaceholder"), npc, "npc_profile_avatar_mask_default.webp");
}

void NPCProfileMenuShort::setName(QELLayer& screen, const NPCProfile& npc) {
    screen.setLabel("nameLabel", npc.name);
}

void NPCProfileMenuShort::setNPCInfo(QELLayer& screen, const NPCProfile& npc, bool fullAboutMe) {
    setQuoteNodeTextAndAppearance(screen.node<Label>("favoriteQuoteLabel"), screen.node<Sprite>("quotationSprite"),
                                  npc.quote, npc.isNPCPremium());
    setTraitsNode(screen, npc);
    screen.setLabel("aboutMeDescription", fullAboutMe ? npc.aboutMeFull : npc.aboutMe);

    // The sign comes last because a missing one ends the method early. Anything added below the
    // return would be skipped for an NPC without a sign.
    const ZodiacProfile* sign = GameProfile::get().getProfile(npc.zodiacId, tables::kZodiacs);
    screen.node("zodiacNode").setVisible(sign != nullptr);
    if (!sign) return;
    screen.node<Sprite>("zodiacSprite").setTexture(sign->smallIcon);
    screen.setLabel("zodiacName", toUpperCase(sign->zodiacName));
}

void NPCProfileMenuShort::setQuoteNodeTextAndAppearance(Label& label, Sprite& mark, const std::string& quote,
                                                        bool premium) {
    // The quote is shown as the profile holds it, without a translation step.
    label.setString(LocalizedText::createWithoutTranslating(quote));
    if (premium) {
        mark.setTexture("profile_card_back_qoute_special.webp");
    } else {
        // Here the mark keeps the texture of the layout and is coloured by the shader alone.
        setDiagonaleGradientShader(mark, VIOLETE_RED, PLUM);
    }
}

// Shows the NPC's traits and marks which of them the player has too. If the NPC has 4 and 9,
// neither a starting trait, and the player only 9, slot 0 is dimmed and gets the plain special
// icon, while slot 1 stays bright and gets the match icon.
void NPCProfileMenuShort::setTraitsNode(QELLayer& screen, const NPCProfile& npc) {
    const float width = screen.node("traitsNode").getBoundingBox().size.width;
    const std::vector<int> playerTraits = PlayerState::get().getPlayerTraitsIds();
    // A profile without traits shows no heading over an empty row.
    if (Node* caption = screen.findNode("traitsCaption")) caption->setVisible(getTraitInSlot(npc, 0) != nullptr);
    for (int slot = 0; slot < kTraitSlotCount; ++slot) {
        const TraitProfile* trait = getTraitInSlot(npc, slot);
        Node& holder = screen.node("traitMenu_%d", slot);
        holder.setVisible(trait != nullptr);
        // An empty slot is hidden, so its label and pictures need no update.
        if (!trait) continue;
        showTraitInSlot(screen, slot, *trait, /*disabledVariant=*/false);
        centerTraitSlot(holder, slot, npc, width);
        // Starting traits are not compared with the player's. They keep their full opacity and the
        // icon of the layout.
        if (trait->startingTrait) continue;

        const bool isShared = std::ranges::count(playerTraits, trait->profileId) > 0;
        if (!isShared) screen.node("traitImage_%d", slot).setOpacity(kMissingTraitOpacity);
        screen.node<Sprite>("icon_%d", slot)
            .setTexture(isShared ? "profile_card_back_trait_special_match.webp"
                                 : "profile_card_back_trait_special.webp");
    }
}
