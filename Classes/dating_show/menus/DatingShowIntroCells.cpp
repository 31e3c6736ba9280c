// The intro menu's contestants: one cell each, with portrait, name and love status, sliding in one after another.

#include "Base/content/GameProfile.h"
#include "Base/nodes/ShaderEffects.h"
#include "avatar/looks/CharacterProfile.h"
#include "dating_show/DatingShowArt.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/menus/DatingShowIntroMenu.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/model/DatingShowStoryState.h"
#include "dating_show/reader/DatingShowDatingController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "story/meters/LoveMeterProfile.h"

using namespace engine;

namespace {

constexpr std::string_view kEliminatedIcon = "62000_dating_show_eliminated_icon.webp";
/// The list takes at most this share of the screen's height.
constexpr float kMostOfScreen = 0.625f;
constexpr float kCellDelay = 0.1f;

}  // namespace

// Fills the template cell's named nodes for one contestant, then detaches that cell so that the
// same names can be looked up again for the next. Without an active profile no cells are made.
void DatingShowIntroMenu::setCells() {
    DatingShowController& show = DatingShowController::get();
    const DatingShowProfile* profile = show.getActiveDatingShowProfile();
    if (!profile) return;
    Node& cells = node("npcCells");
    const DatingShowStoryState* story = show.getDatingController().getActiveDatingShowStoryState();
    const LoveMeterProfile* meter = GameProfile::get().getProfile(profile->loveMeterId, tables::kLoveMeters);
    // Both measures are taken before the loop, while the template is still untouched in its place,
    // and serve for all rows.
    const float templateY = node("npcCell").getPositionY();
    const float rowHeight = node("npcBackground").getBoundingBox().size.height;

    const int count = static_cast<int>(profile->npcIds.size());
    for (int i = 0; i < count; ++i) {
        const int id = profile->npcIds[static_cast<std::size_t>(i)];
        const CharacterProfile* character = GameProfile::get().getCharacterWithId(id);
        if (!character) continue;
        // The nodes fetched here stay with this cell once it is detached; the entry animation
        // below works on these same references.
        Node& name = node("npcBackgroundAndName");
        setLabel("npcName", character->name);
        Sprite* portrait = addContestantPortrait(node("modelPlaceholder"), id);
        auto& icon = node<Sprite>("loveStatusIcon");
        // Elimination wins over love points: an eliminated contestant gets the eliminated icon and
        // a grey portrait whatever the points. Otherwise the points pick the icon of their
        // intimacy level, and with no meter profile the name stays empty and the icon is hidden.
        // Without a story state the icon is left as the layout has it.
        if (story) {
            const bool eliminated = story->isNPCEliminated(id);
            if (eliminated && portrait) toggleGrayscaleShader(*portrait, true);
            const std::string iconName =
                eliminated ? std::string(kEliminatedIcon)
                : meter    ? meter->getIntimacyLevelForPoints(story->getLovePointsForNPCId(id)).iconName
                           : std::string();
            icon.setVisible(!iconName.empty());
            if (!iconName.empty()) icon.setTexture(iconName);
        }
        // The template leaves the layout before anything animates in it: taking it out stops its actions.
        Node& cell = detachAndClone("npcCell");
        // Index 0 keeps the template's height and later ones go down a row at a time: from 500
        // with rows of 80, index 2 lands at 340.
        cell.setPositionY(templateY - static_cast<float>(i) * rowHeight);
        cell.setVisible(true);
        cells.addChild(&cell);
        // Starts are staggered by 0.1 per index, so index 3 waits 0.3. The last cell also triggers
        // the speech bubble; when it has no portrait to animate, the bubble is started directly.
        if (portrait)
            runIntroNpcAnimations(name, *portrait, icon, kCellDelay * static_cast<float>(i), i == count - 1);
        else if (i == count - 1)
            runIntroBubbleAnimation();
    }
    const float ratio = cells.getBoundingBox().size.height / Director::get().getWinSize().height;
    // The box already includes the current scale, so the correction multiplies that scale. A box
    // 800 high on a screen of 1000 has a ratio of 0.8; the factor 0.625 / 0.8 = 0.78125 brings it
    // to 625. Lower ratios leave the scale alone.
    if (ratio > kMostOfScreen) cells.setScale(cells.getScale() * kMostOfScreen / ratio);
}
