// The Frenzy's prices: who gets the discount, how much it takes off, and how a price shows it.

#include <algorithm>

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/ButtonImages.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/text/Label.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

bool FrenzyOfferController::isDiscountAvailableForSpecificNPC(int npcId) const {
    return std::ranges::find(discountAvailableOnlyForNpcIds_, npcId) != discountAvailableOnlyForNpcIds_.end();
}

bool FrenzyOfferController::isDiscountActiveForSpecificNPC(int npcId) const {
    return isDiscountActive() && isDiscountAvailableForSpecificNPC(npcId);
}

bool FrenzyOfferController::shouldShowDiscountedUI(std::optional<int> npcId) {
    const FrenzyOfferController& frenzy = get();
    // Under a limited discount, a price that belongs to no NPC stays regular. With an empty list
    // npcId plays no part, and only the running discount decides.
    if (frenzy.isDiscountAvailableForSpecificNPCs() && (!npcId || !frenzy.isDiscountAvailableForSpecificNPC(*npcId))) {
        return false;
    }
    return frenzy.isDiscountActive();
}

float FrenzyOfferController::getDiscountPercentModifier(std::optional<int> npcId) {
    if (!shouldShowDiscountedUI(npcId)) return 1;
    // 25 percent gives 0.75, so 80 gems cost 60. The form of this expression matters: the product
    // is later cut to a whole number, and an equivalent formula that rounds differently can shift
    // a price by one gem.
    return static_cast<float>(get().discountPercent) / -100.f + 1.f;
}

int FrenzyOfferController::getDiscountedPrice(int regularPrice, std::optional<int> npcId) {
    return static_cast<int>(static_cast<float>(regularPrice) * getDiscountPercentModifier(npcId));
}

void FrenzyOfferController::setBuyButton(MenuItemImage& button, std::string_view discountedImage,
                                         std::string_view regularImage, bool discounted) {
    const std::string name(discounted ? discountedImage : regularImage);
    const auto* normal = dynamic_cast<Sprite*>(button.getNormalImage());
    // Only the normal image is compared, and if it already shows the file, both images are left
    // alone. A normal image that is not a Sprite is replaced each time.
    if (!normal || normal->getFileName() != name + ".webp")
        setNormalAndSelectedImageByName(button, name + ".webp", name + "_selected.webp");
}

void FrenzyOfferController::setFrenzySprite(Sprite& sprite, std::string_view discountedImage,
                                            std::string_view regularImage, bool discounted) {
    const std::string file = std::string(discounted ? discountedImage : regularImage) + ".webp";
    if (sprite.getFileName() == file) return;
    // Kept and put back after the change, so that a picture of other dimensions still fills the
    // space the old one had.
    const Size size = sprite.getContentSize();
    sprite.setTexture(file);
    sprite.setContentSize(size);
}

void FrenzyOfferController::setPriceLabel(Label& currentLabel, Label& regularLabel, int regularPrice,
                                          int discountedPrice, bool discounted) {
    currentLabel.setString(LocalizedText::createFromInteger(discounted ? discountedPrice : regularPrice));
    // Filled in even without a discount. Nothing is hidden here, so showing or hiding this label
    // is left to the caller.
    regularLabel.setString(LocalizedText::createFromInteger(regularPrice));
}
