#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "Base/layout/QELLayer.h"
#include "engine/core/AutoManagedPtr.h"

class Model;
class PlayerLook;

/// The front of the player's profile card: avatar, name, favourite quote, three traits and zodiac sign, each with an
/// edit control that shows in edit mode.
///
/// The card holds the profile's edits, from its own name field and from the pickers and the look book that it opens,
/// until `saveChanges` stores them all and tells the server in one request; `reload` drops them. The quote is kept
/// as the parameters list has it, untranslated, whatever language the label shows it in.
class PlayerProfileDetailsCard : public QELLayer {
public:
    static constexpr int kTraitSlots = 3;
    using OnFlip = std::function<void(engine::Node& pressed)>;

    static PlayerProfileDetailsCard* create(engine::Size size, OnFlip onFlip);
    bool init(engine::Size size, OnFlip onFlip);

    Handler getHandleForSelector(std::string_view name) override;
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }

    /// Shows the player's stored profile and forgets every edit but the look book's prices.
    void reload();
    void setEditMode(bool on);
    /// Stores what changed, and reports the whole profile to the server even when nothing did.
    void saveChanges();
    /// Stores the look and background chosen in the look book; true when they differ from the player's.
    bool saveAvatar();

    // The pickers' answers.
    void changeQuote(const std::string& quote);
    void traitChanged(const std::pair<int, int>& slotAndTrait);
    void zodiacChanged(int zodiacId);

    void updateChosenTrait(int slot, int traitId);
    void updateZodiac(int zodiacId);
    void reloadAvatar(engine::Sprite& avatar);

    const std::array<int, kTraitSlots>& getEditedTraits() const { return editedTraits_; }
    const std::string& getEditedQuote() const { return editedQuote_; }
    int getEditedZodiacId() const { return editedZodiacId_; }

private:
    void setAppearance(OnFlip onFlip);
    void addObservers();
    void showQuote(const std::string& quote);
    void clearEditedLook();

    void onEditAvatarClicked();
    void onEditTraitClicked(engine::MenuItem& pressed);
    void onEditQuoteClicked();
    void onEditZodiacClicked();
    void onRandomizeNameClicked();
    void lookChanged(Model& model, int skinId, int hairstyleId, int outfitId, int backgroundId);
    void itemChosen(int outfitPrice, int hairPrice, int backgroundPrice);

    engine::EditBox* nameField_ = nullptr;
    /// What the field showed before she edited it.
    std::string untouchedName_;
    std::array<int, kTraitSlots> editedTraits_{};
    engine::AutoManagedPtr<PlayerLook> editedLook_;
    int editedSkinId_ = -1;
    int editedHairstyleId_ = -1;
    int editedOutfitId_ = -1;
    int editedBackgroundId_ = -1;
    int outfitPrice_ = 0;
    int hairPrice_ = 0;
    int backgroundPrice_ = 0;
    int editedZodiacId_ = 0;
    /// Untranslated: what the card compares with the stored quote, sends and hands the quote picker.
    std::string editedQuote_;
};
