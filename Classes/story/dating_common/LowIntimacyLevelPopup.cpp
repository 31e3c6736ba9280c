/*
 * Fills the popup's layout with the NPC's picture and the name of the status they must reach. The
 * layout has to load first, since both setters look up its nodes. Each setter returns early when
 * its data is missing, which leaves that part as the layout has it, and init still succeeds.
 */
#include "story/dating_common/LowIntimacyLevelPopup.h"

#include "Base/localization/LocalizedText.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "story/meters/LoveMeterProfile.h"

using namespace engine;

namespace {

constexpr std::string_view kAvatarMask = "npc_profile_avatar_mask_default.webp";
constexpr std::string_view kStatusPlaceholder = "[statusName]";

/// A level without a name of its own belongs to the status before it.
std::string statusNameOf(const LoveMeterProfile& meter, int level) {
    // If only levels 0 and 3 have names, level 4 gives the name of 3 and level 2 that of 0. A
    // negative level, or no name on the way down, gives an empty string.
    for (int index = level; index >= 0; --index) {
        const std::string& name = meter.getIntimacyLevel(index).levelUpName;
        if (!name.empty()) return name;
    }
    return {};
}

}  // namespace

LowIntimacyLevelPopup* LowIntimacyLevelPopup::create(const Options& options) {
    return createObjectFunction<LowIntimacyLevelPopup>(options);
}

bool LowIntimacyLevelPopup::init(const Options& options) {
    if (!initPopup("LowIntimacyLevelPopup.plist", {.backdrop = Backdrop::FadesIn})) return false;
    shownAsPopup = true;
    setAvatar(options.npc);
    setStatusName(options.npc, options.requiredLevel);
    // Without an event name nothing is observed, and the popup stays until the player leaves it.
    if (!options.featureEndedEvent.empty()) addObserver(options.featureEndedEvent, [this] { exitMenu(); });
    return true;
}

Handler LowIntimacyLevelPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"keepChattingClicked", &LowIntimacyLevelPopup::exitMenu}});
}

void LowIntimacyLevelPopup::setAvatar(const NPCProfile& npc) {
    Sprite* avatar = AvatarCreator::getNPCAvatar(npc, kAvatarMask, /*grayscale=*/true);
    if (!avatar) return;
    Node& holder = node("avatarPlaceholder");
    // Fitted by width alone: a picture 200 wide in a holder 100 wide is scaled by 0.5, and its
    // height shrinks in proportion.
    avatar->setScale(holder.getContentSize().width / avatar->getContentSize().width);
    avatar->setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
    holder.addChild(avatar);
}

void LowIntimacyLevelPopup::setStatusName(const NPCProfile& npc, int requiredLevel) {
    const NPCState* state = NPCState::get(npc.profileId, /*includeUnmatched=*/true);
    const LoveMeterProfile* meter = state ? state->loveMeterProfile : nullptr;
    if (!meter) return;
    Label& description = node<Label>("descriptionBottom");
    std::string text = description.getString();
    // Just the first placeholder is replaced, and a text without one is left alone.
    if (const size_t at = text.find(kStatusPlaceholder); at != std::string::npos) {
        text.replace(at, kStatusPlaceholder.size(), statusNameOf(*meter, requiredLevel));
        // The text comes from the label and already holds the status name, so it is set as it
        // stands.
        description.setString(LocalizedText::createWithoutTranslating(text));
    }
}
