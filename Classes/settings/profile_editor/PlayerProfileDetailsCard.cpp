/*
 * Shows the player's details and keeps her unsaved edits apart from the stored state. reload
 * copies PlayerState into the widgets and the edited fields; after that the pickers' notifications
 * and the look book's callbacks change only those fields and what the card shows. saveChanges
 * compares them with PlayerState, passes the differences to PlayerStateController, stores a new
 * avatar if needed and sends the request to the server. setEditMode switches the controls and
 * neither saves nor discards anything.
 */
#include "settings/profile_editor/PlayerProfileDetailsCard.h"

#include "Base/content/GameProfile.h"
#include "Base/content/ZodiacProfile.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/ShaderEffects.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/touch/TextEntry.h"
#include "Base/util/StringHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/look_book/LookBookMenu.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "avatar/pictures/AvatarCreator.h"
#include "avatar/traits/TraitProfile.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/profile_editor/PickQuoteMenu.h"
#include "settings/profile_editor/PickTraitMenu.h"
#include "settings/profile_editor/PickZodiacMenu.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"

using namespace engine;

namespace {

constexpr int kPlusSpriteTag = 10;
// 51 of 255, a fifth of full opacity.
constexpr int kDisabledReadMoreOpacity = 51;
constexpr Color4F VIOLETE_RED{0.957f, 0.243f, 0.603f, 1};
constexpr Color4F PLUM{0.568f, 0.213f, 0.455f, 1};
/// The look book's portrait of a look that is not saved yet.
constexpr Size kPreviewSize{480, 480};
constexpr std::string_view kSourceType = "ViewProfile";

// Names of menus in the layout whose items may carry a plus sprite; setAppearance gives each of
// them showPlusPressed.
constexpr const char* kEditMenus[] = {"editAvatarMenu",  "editTraitMenu_0", "editTraitMenu_1",
                                      "editTraitMenu_2", "editQuoteMenu",   "editZodiacMenu"};

bool isPlayerAvatarSaved() {
    return FileUtils::get().isFileExist(FileUtils::get().getWritablePath().append(AvatarCreator::kCurrentLookFile));
}

// Runs when a menu's selection changes, which may leave no item selected. An item without a plus
// child is left alone.
void showPlusPressed(MenuItem* item, bool) {
    if (!item) return;
    if (auto* plus = item->getChildByTag<Sprite>(kPlusSpriteTag)) {
        plus->setTexture(item->isSelected() ? "btn_plus_selected.webp" : "btn_plus.webp");
    }
}

}  // namespace

PlayerProfileDetailsCard* PlayerProfileDetailsCard::create(Size size, OnFlip onFlip) {
    return createObjectFunction<PlayerProfileDetailsCard>(size, std::move(onFlip));
}

bool PlayerProfileDetailsCard::init(Size size, OnFlip onFlip) {
    if (!initScreen("PlayerDetails.plist", {.size = size})) return false;
    // Builds the widgets and fills the edited fields before the observers are added, so a picker's
    // answer finds them ready.
    setAppearance(std::move(onFlip));
    addObservers();
    return true;
}

Handler PlayerProfileDetailsCard::getHandleForSelector(std::string_view name) {
    using Self = PlayerProfileDetailsCard;
    return select(name, {{"editAvatar", &Self::onEditAvatarClicked},
                         {"editTrait", &Self::onEditTraitClicked},
                         {"editQuote", &Self::onEditQuoteClicked},
                         {"editZodiac", &Self::onEditZodiacClicked},
                         {"randomizeName", &Self::onRandomizeNameClicked}});
}

void PlayerProfileDetailsCard::setAppearance(OnFlip onFlip) {
    // The flip callback is moved into the button's handler, which owns it from then on; an empty
    // one makes the button do nothing.
    node<MenuItem>("readMoreButton").setCallback([onFlip = std::move(onFlip)](MenuItem* pressed) {
        if (onFlip && pressed) onFlip(*pressed);
    });

    nameField_ =
        replaceLabelWithEditBox(node<Label>("nameLabel"), {}, PlayerState::kMaxNameLength, /*allowEmoji=*/true);
    nameField_->setName("nameField");
    // The screen's other controls are off while the player types, and come back in onEditingEnded.
    // Both handlers must stay paired, or the screen would remain deaf to touches.
    nameField_->onEditingBegan = [this](EditBox&) { setTouchEnabledOnScreen(false); };
    nameField_->onEditingEnded = [this](EditBox& box, EditBox::EndAction) {
        // A field left empty goes back to the stored name, so clearing it does not count as an
        // edit.
        if (box.getString().empty()) box.setString(PlayerState::get().playerName);
        setTouchEnabledOnScreen(true);
    };
    // The edit box hid the label; edit mode decides which of the two shows.
    node("nameLabel").setVisible(true);

    for (const char* name : kEditMenus) node<Menu>(name).setMenuSelectionChangedCallback(showPlusPressed);
    setDiagonaleGradientShader(node("quotationSprite"), VIOLETE_RED, PLUM);
    // Comes last because it writes to nameField_, which has to exist by then.
    reload();
}

void PlayerProfileDetailsCard::addObservers() {
    addObserver(kNotificationPickQuoteExit, &PlayerProfileDetailsCard::changeQuote, 1);
    addObserver(kNotificationPickTraitExit, &PlayerProfileDetailsCard::traitChanged, 1);
    addObserver(kNotificationPickZodiacExit, &PlayerProfileDetailsCard::zodiacChanged, 1);
}

// Returns the card to the stored state and so drops unsaved edits of the name, quote, look, traits
// and zodiac sign.
void PlayerProfileDetailsCard::reload() {
    const PlayerState& player = PlayerState::get();
    if (!player.playerName.empty()) {
        setLabel("nameLabel", player.shownName());
        nameField_->setString(player.playerName);
    }
    // Read back from the field and not taken from playerName, since the field may hold less than
    // the stored name. saveChanges compares with this copy to tell an untouched name from a typed
    // one.
    untouchedName_ = nameField_->getString();
    showQuote(player.playerQuote);
    // Without a stored picture the placeholder keeps what it has.
    if (isPlayerAvatarSaved()) {
        if (Sprite* avatar = AvatarCreator::getPlayerAvatar("npc_profile_avatar_mask_default.webp")) {
            reloadAvatar(*avatar);
        }
    }
    clearEditedLook();
    for (int slot = 0; slot < kTraitSlots; ++slot) updateChosenTrait(slot, player.chosenTraits[slot]);
    updateZodiac(player.zodiacId);
}

// The label and the edit box take the same role, so exactly one of them is visible. Flipping the
// card is blocked while editing.
void PlayerProfileDetailsCard::setEditMode(bool on) {
    node("editOverlay").setVisible(on);
    nameField_->setVisible(on);
    node("nameLabel").setVisible(!on);
    auto& readMore = node<MenuItem>("readMoreButton");
    readMore.setEnabled(!on);
    readMore.setOpacity(on ? kDisabledReadMoreOpacity : kOpaque);
}

void PlayerProfileDetailsCard::showQuote(const std::string& quote) {
    // The untranslated quote is kept, because the picker looks for it in the parameters' list and
    // saveChanges compares it with the stored one; only the label gets the translation.
    editedQuote_ = quote;
    setLabel("favoriteQuoteLabel", LocalizedText::createAndTranslate(quote));
}

void PlayerProfileDetailsCard::clearEditedLook() {
    editedLook_.reset();
    // -1 stands for "not edited"; saveAvatar relies on it for the background.
    editedSkinId_ = editedHairstyleId_ = editedOutfitId_ = editedBackgroundId_ = -1;
}

// What the card shows

void PlayerProfileDetailsCard::updateChosenTrait(int slot, int traitId) {
    // Both reload and the trait picker's answer come through here, so the edited value and the
    // picture stay in step. at() throws on a slot outside the array.
    editedTraits_.at(slot) = traitId;
    auto& image = node<Sprite>("traitImage_%d", slot);
    if (const TraitProfile* trait = GameProfile::get().getProfile(traitId, tables::kTraits)) {
        if (const Sprite* icon = trait->getTraitImage(/*disabledVariant=*/false, /*big=*/false)) {
            image.setTexture(icon->getTexture());
        }
        node<Label>("label_%d", slot).setString(LocalizedText::createWithoutTranslating(trait->traitName));
    } else {
        // An id without a profile is shown as an empty slot, with the inviting picture and text in
        // place of a trait.
        image.setTexture("profile_card_back_trait_choose_premium.webp");
        node<Label>("label_%d", slot).setString(LocalizedText::createAndTranslate("Your trait"));
    }
}

void PlayerProfileDetailsCard::updateZodiac(int zodiacId) {
    editedZodiacId_ = zodiacId;
    const ZodiacProfile* sign = GameProfile::get().getProfile(zodiacId, tables::kZodiacs);
    // The layout has these nodes twice, once with the suffix "Edit", and both sets are updated
    // together. Without a sign only the empty node shows, and the icon and name are left as they
    // were.
    for (const std::string suffix : {"", "Edit"}) {
        node("zodiacEmptyNode" + suffix).setVisible(!sign);
        node("zodiacSelectedNode" + suffix).setVisible(sign);
        if (!sign) continue;
        node<Sprite>("zodiacSprite" + suffix).setTexture(sign->smallIcon);
        setLabel("zodiacName" + suffix, toUpperCase(sign->zodiacName));
    }
}

void PlayerProfileDetailsCard::reloadAvatar(Sprite& avatar) {
    Node& placeholder = node("avatarPlaceholder");
    placeholder.removeAllChildren();
    avatar.setAnchorPoint(anchor::kCenter);
    // Fits by width alone: a picture 480 wide in a placeholder of 240 gets scale 0.5, and its
    // height follows.
    avatar.setScale(placeholder.getContentSize().width / avatar.getContentSize().width);
    avatar.setPosition(placeholder.getContentSize().center());
    placeholder.addChild(&avatar);
}

// The pickers' answers

void PlayerProfileDetailsCard::changeQuote(const std::string& quote) {
    showQuote(quote);
}

void PlayerProfileDetailsCard::traitChanged(const std::pair<int, int>& slotAndTrait) {
    updateChosenTrait(slotAndTrait.first, slotAndTrait.second);
}

void PlayerProfileDetailsCard::zodiacChanged(int zodiacId) {
    updateZodiac(zodiacId);
}

// The edit controls

void PlayerProfileDetailsCard::onEditAvatarClicked() {
    AnalyticsController::buttonClicked("Edit avatar");
    // The look book keeps the two callbacks beyond this method, so they capture this wrapper
    // instead of a bare pointer.
    AutoManagedPtr<PlayerProfileDetailsCard> card(this);
    HudLayer::get().showMenu(LookBookMenu::create(
                                 ChangeAvatarType::Outfit,
                                 [card](Model& model, int skinId, int hairstyleId, int outfitId, int backgroundId) {
                                     card->lookChanged(model, skinId, hairstyleId, outfitId, backgroundId);
                                 },
                                 [card](int outfitPrice, int hairPrice, int backgroundPrice) {
                                     card->itemChosen(outfitPrice, hairPrice, backgroundPrice);
                                 }),
                             Show::AtOnce);
    AnalyticsController::menuOpened("Lookbook", "", "ViewProfile", MenuOpenCause::Direct);
}

// Called by the look book with the model as it is now dressed. The first call copies the whole
// look, and later ones carry over just the skin and clothes into that copy. The edit is a copy, so
// it does not change when the model does.
void PlayerProfileDetailsCard::lookChanged(Model& model, int skinId, int hairstyleId, int outfitId, int backgroundId) {
    if (const PlayerLook* worn = model.getLook()) {
        if (!editedLook_) {
            editedLook_ = worn->copy();
        } else {
            editedLook_->setSkinFrom(*worn);
            editedLook_->setClothesFrom(*worn);
        }
    }
    // Recorded before the picture is made: if the preview fails below, the choice is still there
    // to be saved.
    editedSkinId_ = skinId;
    editedHairstyleId_ = hairstyleId;
    editedOutfitId_ = outfitId;
    editedBackgroundId_ = backgroundId;

    Sprite* mask = Sprite::create("npc_profile_avatar_mask_inverted.webp");
    if (!mask) return;
    // An unknown background id gives a preview without a background.
    Sprite* background = nullptr;
    if (const auto* profile = GameProfile::get().getProfile(backgroundId, tables::kCharacterBackgrounds)) {
        background = Sprite::create(profile->imageName);
    }
    // Drawn at 480 by 480 and then scaled to the placeholder by reloadAvatar.
    if (Sprite* avatar = AvatarCreator::createFTUEAvatar(model, background, *mask, kPreviewSize, "")) {
        reloadAvatar(*avatar);
    }
}

// The prices are only noted here; saveChanges sends them along with the chosen items.
void PlayerProfileDetailsCard::itemChosen(int outfitPrice, int hairPrice, int backgroundPrice) {
    outfitPrice_ = outfitPrice;
    hairPrice_ = hairPrice;
    backgroundPrice_ = backgroundPrice;
}

void PlayerProfileDetailsCard::onRandomizeNameClicked() {
    AnalyticsController::buttonClicked("Randomize name");
    // The parameters may lack the list: then the field keeps what it holds.
    const ValueVector& names = valueVectorForKey(PlayerState::getParameters(), "names");
    // The name goes only into the field. On saving it is treated like a typed one.
    if (!names.empty()) nameField_->setString(Random::shared().pick(names).asString());
}

void PlayerProfileDetailsCard::onEditTraitClicked(MenuItem& pressed) {
    AnalyticsController::buttonClicked("Edit trait");
    // The item's tag is the slot number. The picker sends it back with the trait's id, and
    // traitChanged uses it to update the right slot. The edited traits are passed, not the stored
    // ones, so a trait picked but not saved yet is greyed as well.
    HudLayer::get().showMenu(PickTraitMenu::create(pressed.getTag(), editedTraits_), Show::AtOnce);
}

void PlayerProfileDetailsCard::onEditQuoteClicked() {
    AnalyticsController::buttonClicked("Edit quote");
    // Passes the edited quote, so that the picker marks an unsaved choice too.
    HudLayer::get().showMenu(PickQuoteMenu::create(editedQuote_), Show::AtOnce);
}

void PlayerProfileDetailsCard::onEditZodiacClicked() {
    HudLayer::get().showMenu(PickZodiacMenu::create(), Show::AtOnce);
}

// Saving

void PlayerProfileDetailsCard::saveChanges() {
    PlayerState& player = PlayerState::get();
    PlayerStateController& profile = PlayerStateController::get();
    bool changed = false;

    // The field holds no more than a typed name: one that she left as it was keeps all of the stored name.
    const std::string typed = nameField_->getString();
    const std::string name = typed == untouchedName_ ? player.playerName : typed;
    if (!name.empty() && name != player.playerName) {
        profile.playerNameChanged(name);
        setLabel("nameLabel", player.shownName());
        // Makes the new text the untouched one, so that a second save without typing takes the
        // stored name again.
        untouchedName_ = typed;
        changed = true;
    }
    if (!editedQuote_.empty() && editedQuote_ != player.playerQuote) {
        profile.playerQuoteChanged(editedQuote_);
        changed = true;
    }
    // Holds changed slots only: stored traits 4, 7, 9 and edited traits 4, 8, 9 give the single
    // entry 1 to 8.
    std::map<int, int> changedTraits;
    for (int slot = 0; slot < kTraitSlots; ++slot) {
        if (editedTraits_[slot] == player.chosenTraits[slot]) continue;
        profile.playerChosenTraitChanged(slot, editedTraits_[slot]);
        changedTraits[slot] = editedTraits_[slot];
        changed = true;
    }
    if (editedZodiacId_ != player.zodiacId) {
        profile.playerChosenZodiacChanged(editedZodiacId_);
        changed = true;
    }
    // Must run before clearEditedLook, which would wipe the look and ids that it compares and
    // stores.
    const bool avatarChanged = saveAvatar();

    QRSPlayer::get().changePlayerProfile({.name = name,
                                          .timestamp = QRSTime::currentTimeServer(),
                                          .playerQuote = editedQuote_,
                                          .changedTraits = std::move(changedTraits),
                                          .appearance = {.look = editedLook_.get(),
                                                         .skinProfileId = editedSkinId_,
                                                         .hairstyleProfileId = editedHairstyleId_,
                                                         .outfitProfileId = editedOutfitId_,
                                                         .backgroundProfileId = editedBackgroundId_,
                                                         .zodiacId = editedZodiacId_},
                                          .outfitPrice = outfitPrice_,
                                          .hairPrice = hairPrice_,
                                          .backgroundPrice = backgroundPrice_,
                                          .sourceType = std::string(kSourceType)});
    clearEditedLook();
    // The request above is made on each save, while this notification goes out only when something
    // differed.
    if (changed || avatarChanged) sendEventNotification("profileUpdated", 1);
}

// Stores a new picture if the look or the background differs from the present one, and returns
// whether it did. With background 12 in use and the look unchanged, picking 12 again returns
// false, while picking 15 stores the avatar.
bool PlayerProfileDetailsCard::saveAvatar() {
    const PlayerState& player = PlayerState::get();
    const bool lookChanged =
        editedLook_ && !(player.currentPlayerLook && editedLook_->isEqual(*player.currentPlayerLook));
    if (editedBackgroundId_ == -1 && !lookChanged) return false;
    if (editedBackgroundId_ != -1) {
        const CharacterBackgroundProfile* background = player.getBackgroundProfile();
        const bool backgroundChanged = !background || background->profileId != editedBackgroundId_;
        if (!lookChanged && !backgroundChanged) return false;
    }
    const PlayerLook& look = editedLook_ ? *editedLook_ : *player.currentPlayerLook;
    AvatarCreator::storePlayerAvatar(look, editedSkinId_, editedHairstyleId_, editedOutfitId_, editedBackgroundId_);
    return true;
}
