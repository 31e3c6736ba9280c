/*
 * Fills one popup from an achievement and, if there is one, the trait it rewards. Three things
 * decide what shows: whether the achievement is finished, whether it is regular, and which of the
 * two lists the player came from. init settles all of that once and keeps the ids, which
 * navigationClicked later hands to the opposite list. A touch that ends outside the card closes
 * the popup.
 */
#include "engagement/achievements/AchievementInfoPopup.h"

#include "Base/content/Parameters.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/traits/TraitProfile.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementStars.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

// Empties the holder first, so a second call replaces the picture instead of stacking another on
// it. A null image leaves the holder empty.
void showImage(Node& holder, Sprite* image) {
    holder.removeAllChildren();
    if (!image) return;
    image->setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
    holder.addChild(image);
}

}  // namespace

AchievementInfoPopup* AchievementInfoPopup::create(Achievement& achievement, const TraitProfile* trait,
                                                   bool openedFromTraits, bool canNavigate) {
    return createObjectFunction<AchievementInfoPopup>(achievement, trait, openedFromTraits, canNavigate);
}

bool AchievementInfoPopup::init(Achievement& achievement, const TraitProfile* trait, bool openedFromTraits,
                                bool canNavigate) {
    if (!initPopup("AchievementInfoPopup.plist")) return false;
    achievementId_ = achievement.achievementId;
    openedFromTraits_ = openedFromTraits;

    const bool finished = achievement.isFinished();
    // Hidden achievements and custom dates both count as not regular, and so get the secret text
    // below.
    const bool regular = achievement.getAchievementType() == AchievementType::Regular;
    node("traitNode").setVisible(trait != nullptr);
    // An achievement that rewards no trait shows a medal in the trait's place, so that the card is not half empty.
    node("medalNode").setVisible(trait == nullptr);
    if (trait) setTrait(*trait);

    const AchievementProfile* profile = achievement.getProfile();
    // The description was already translated when the profile took its localised text, so it is
    // shown as it stands.
    setLabel("requirement", regular && profile ? LocalizedText::createWithoutTranslating(profile->description)
                                               : LocalizedText::createAndTranslate("Hidden achievement"));
    node("completedBackground").setVisible(finished);
    // Finished cards show the completed background alone; unfinished ones show either stars or the
    // question mark, never both.
    node("starsNode").setVisible(!finished && regular);
    if (!finished && regular) achievement_stars::fill(*this, achievement.currentLevel);
    node("questionMark").setVisible(!finished && !regular);

    node("buttonExplanation").setVisible(!finished);
    if (!finished) {
        // The key names a parameter, not a text: its value is looked up first, and that value is
        // what gets translated.
        const char* key = openedFromTraits ? "goToAchivementsExplanation" : "goToTraitsExplanation";
        setLabel("buttonExplanation",
                 LocalizedText::createAndTranslate(stringForKey(Parameters::get().getParameters(), key)));
    }
    node("navigationButton").setVisible(canNavigate);
    // With navigation allowed exactly one of these two nodes shows, naming the list that the
    // player did not come from.
    node("goToAchievementsNode").setVisible(canNavigate && openedFromTraits);
    node("goToTraitsNode").setVisible(canNavigate && !openedFromTraits);
    return true;
}

void AchievementInfoPopup::setTrait(const TraitProfile& trait) {
    traitId_ = trait.profileId;
    const std::vector<int>& owned = PlayerState::get().collectedTraits;
    // With traits 3 and 7 collected, trait 7 is found and lacking is false, while trait 5 gives
    // true and the image for a trait not yet owned.
    const bool lacking = std::ranges::find(owned, trait.profileId) == owned.end();
    showImage(node("imageBig"), trait.getTraitImage(lacking, /*big=*/true));
    showImage(node("imageSmall"), trait.getTraitImage(lacking, /*big=*/false));
    setLabel("name", trait.traitName);
    setLabel("description", trait.traitDescription);
}

Handler AchievementInfoPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"navigationClicked", &AchievementInfoPopup::navigationClicked},
                         {"closeClicked", &AchievementInfoPopup::exitMenu}});
}

// Goes to the other list and passes the id to it. Without a trait, traitId_ is still 0, and that
// is what openTraits receives.
void AchievementInfoPopup::navigationClicked() {
    PlayerProfileController& profile = PlayerProfileController::get();
    profile.openTabForPlayerProfileMenu(true);
    if (openedFromTraits_) {
        profile.openAchievements(true, "TraitPopUp", MenuOpenCause::Direct, achievementId_);
    } else {
        profile.openTraits(true, "TraitPopUp", MenuOpenCause::Direct, traitId_);
    }
}

// Accepts every touch, inside the card or out; whether to close is decided when it ends.
bool AchievementInfoPopup::onTouchBegan(const Touch&) {
    return true;
}

void AchievementInfoPopup::onTouchEnded(const Touch& touch) {
    Node& root = rootNode();
    // A bounding box is given in the parent's coordinates, so the touch has to be converted to the
    // parent's space and not to the root's own.
    if (!root.getBoundingBox().contains(root.getParent()->convertToNodeSpace(touch.getLocation()))) exitMenu();
}
