/*
 * Lays traits out as a grid of cells in a menu, marks the unseen ones, and handles opening,
 * choosing and seeing traits. Each cell is tagged with its trait's profile id, so laying out the
 * same menu again reuses its cells. A visible badge is the sign that a cell is highlighted:
 * highlightUnseen shows it, and resetUnseenTraitVisuals does nothing without it. Which traits are
 * unseen is kept in PlayerState; clearing that set does not touch cells already on screen, which
 * need a reset of their own.
 */
#include "avatar/traits/TraitController.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/nodes/NodeTree.h"
#include "Base/server/requests/QRSPlayer.h"
#include "avatar/traits/TraitInfoPopup.h"
#include "avatar/traits/TraitProfile.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementController.h"
#include "engagement/achievements/AchievementInfoPopup.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"

using namespace engine;

namespace {

constexpr std::string_view kCellLayout = "TraitCell.plist";
constexpr float kCentredColumnGap = 20;
constexpr float kRowGap = 44.25f;
constexpr float kIconScale = 1.1f;
constexpr float kBadgeFadeDuration = 0.3f;

// The highlight of an unseen trait keeps time in these beats.
constexpr float kBeat = 0.0666f;
constexpr float kPulseGrowth = 1.1f;

Sprite& iconOf(const Node& cell) {
    return *cell.getChildByTag<Sprite>(TraitController::kIconTag);
}

Node& unseenBadgeOf(const Node& cell) {
    return *iconOf(cell).getChildByTag(TraitController::kUnseenBadgeTag);
}

// The layout is loaded just to measure a cell. A width of 700 with cells 200 wide gives 3 columns;
// a view narrower than one cell still gets 1, as the caller divides by the result.
int countColumns(float width) {
    const float cellWidth = QELLayer::create(kCellLayout)->node("traitCell").getContentSize().width;
    return std::max(1, static_cast<int>(width / cellWidth));
}

Node& findOrAddCell(Menu& menu, const TraitProfile& trait, const TraitController::TapCallback& onTap) {
    // A reused cell keeps the name and the callback it was made with.
    if (Node* cell = menu.getChildByTag(trait.profileId)) return *cell;

    QELLayer* layout = QELLayer::create(kCellLayout);
    layout->setLabel("traitName", trait.traitName);
    auto& cell = layout->node<MenuItem>("traitCell");
    cell.setTag(trait.profileId);
    cell.setCallback(onTap);
    changeNodeParent(cell, menu);
    return cell;
}

void highlightUnseen(const Node& cell) {
    Sprite& icon = iconOf(cell);
    // The pulse takes the present scale as its resting size, so the icon must be at rest by now.
    const float scale = icon.getScale();
    unseenBadgeOf(cell).setVisible(true);
    // An animated reset may have faded the badge out earlier.
    unseenBadgeOf(cell).setOpacity(Node::kOpaque);
    // One round lasts 6 + 6 + 3 + 6 + 20 = 41 beats, about 2.73 seconds.
    icon.runAction(repeatForever(sequence(delay(6 * kBeat), scaleTo(6 * kBeat, kPulseGrowth * scale), delay(3 * kBeat),
                                          scaleTo(6 * kBeat, scale), delay(20 * kBeat))));

    Sprite* mask = Sprite::create("trait_shine_mask_small.webp");
    Sprite* shine = Sprite::create("trait_shine_small.webp");
    if (mask && shine) AnimationController::animateHighlight(icon, *mask, *shine, 9 * kBeat, 9 * kBeat, 32 * kBeat, 0);
}

}  // namespace

ScrollableLayer* TraitController::addTraitsList(const std::vector<const TraitProfile*>& traits, Node& view, Menu& menu,
                                                const TapCallback& onTap, const TraitGrid& grid) {
    const Size area = view.getContentSize();
    const int columns = grid.columns > 0 ? grid.columns : countColumns(area.width);
    // A topY of 0 stands for the view's full height.
    float y = grid.topY != 0 ? grid.topY : area.height;

    for (int i = 0; i < std::ssize(traits); ++i) {
        const TraitProfile& trait = *traits[i];
        Node& cell = findOrAddCell(menu, trait, onTap);
        cell.setScale(1);
        if (const Sprite* image = trait.getTraitImage(/*disabledVariant=*/!grid.centred, /*big=*/false)) {
            iconOf(cell).setTexture(image->getTexture());
        }

        const Size cellSize = cell.getContentSize();
        const int column = i % columns;
        // Centred cells take their place from the menu's width, which must be set before this
        // call, and column 1 is the middle one. With a menu 600 wide and cells of 180, columns 0
        // to 2 lie at 100, 300 and 500. Otherwise each cell is centred in an equal share of the
        // view's width.
        const float x = grid.centred
                            ? menu.getContentSize().width / 2 + (column - 1) * (cellSize.width + kCentredColumnGap)
                            : (column + 0.5f) * area.width / columns;
        cell.setPosition(x, y);
        // The last trait also ends its row, so that a row only partly filled counts towards the
        // height.
        if (column == columns - 1 || i + 1 == std::ssize(traits)) y -= cellSize.height + kRowGap;

        if (!grid.markUnseen) continue;
        // A reused cell may still be pulsing. Without the reset a second pulse would be added,
        // with a half-grown icon as its resting size.
        resetUnseenTraitVisuals(cell, /*animated=*/false);
        if (PlayerState::get().unseenTraits.contains(trait.profileId)) highlightUnseen(cell);
    }

    // The height is what the rows used, plus the extra. From a top of 500 in a view 500 high, two
    // rows of cells 150 high leave y at 500 - 2 * 194.25 = 111.5, which makes 388.5.
    menu.setContentSize({area.width, area.height + grid.extraHeight - y});
    return grid.makeScrollLayer ? &ScrollList::install(view, menu).getScrollLayer() : nullptr;
}

void TraitController::resetUnseenTraitVisuals(Node& cell, bool animated) {
    Node& badge = unseenBadgeOf(cell);
    if (!badge.isVisible()) return;

    Sprite& icon = iconOf(cell);
    icon.stopAllActions();
    // The pulse may have been stopped midway, so the icon is put back to its resting size.
    icon.setScale(QELLayer::scaled(kIconScale));
    icon.removeChildByTag(AnimationController::kHighlightTag);
    if (animated) {
        // The badge stays visible at opacity 0, so highlightUnseen has to restore the opacity.
        badge.runAction(fadeTo(kBadgeFadeDuration, 0));
    } else {
        badge.setVisible(false);
    }
}

void TraitController::openTraitInfoPopup(int traitId, std::string_view source, std::optional<int> npcId,
                                         bool canNavigate) {
    const TraitProfile* trait = GameProfile::get().getProfile(traitId, tables::kTraits);
    if (!trait) return;

    // A starting trait gets the plain popup even if an achievement names it.
    Achievement* achievement = trait->startingTrait ? nullptr : PlayerState::get().getAchievementWithTraitId(traitId);
    if (achievement) {
        HudLayer::get().showPopup(
            AchievementInfoPopup::create(*achievement, trait, source == "TraitsMenu", canNavigate), Show::Queued,
            Duplicate::Allow);
        AnalyticsController::traitOpened(traitId, source, npcId, achievement->currentLevel);
    } else {
        HudLayer::get().showPopup(TraitInfoPopup::create(*trait), Show::Queued, Duplicate::Allow);
        AnalyticsController::traitOpened(traitId, source, npcId);
    }
}

void TraitController::chooseTrait(int slot, int traitId) {
    // The state changes before the profile is taken from it for the server. The request then names
    // only this slot: trait 51 in slot 2 is sent as {{2, 51}}.
    PlayerStateController::get().playerChosenTraitChanged(slot, traitId);
    QRSPlayer::ProfileChange change = PlayerStateController::get().currentProfile("ViewProfile");
    change.changedTraits = {{slot, traitId}};
    QRSPlayer::get().changePlayerProfile(change);
    sendEventNotification("profileUpdated");
}

void TraitController::markAllTraitsSeen() {
    PlayerState& player = PlayerState::get();
    // With nothing unseen, neither the server nor the listeners are bothered.
    if (player.unseenTraits.empty()) return;
    // Cleared before the notification, so that a listener that looks at the set finds it empty.
    player.unseenTraits.clear();
    QRSPlayer::get().traitsSeen();
    postNotification(kNotificationPlayerProfileMenuNotificatorUpdated);
}
