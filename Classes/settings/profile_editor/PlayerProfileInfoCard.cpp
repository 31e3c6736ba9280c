/*
 * Builds the back of the card in the size it is given and fills it from the player state. The
 * callbacks are set once in init, while the contents are filled by reload, which init calls last
 * and the owner can call again after the stored profile has changed.
 */
#include "settings/profile_editor/PlayerProfileInfoCard.h"

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/NodeTree.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "shell/state/PlayerState.h"

using namespace engine;

PlayerProfileInfoCard* PlayerProfileInfoCard::create(Size size, OnFlip onFlip) {
    return createObjectFunction<PlayerProfileInfoCard>(size, std::move(onFlip));
}

bool PlayerProfileInfoCard::init(Size size, OnFlip onFlip) {
    if (!QELLayer::init("PlayerInfo.plist", /*blackBackground=*/false, size)) return false;
    changeNodeParent(node("NPCNode_0"), *this);

    // The flip callback may be empty, in which case a press does nothing.
    node<MenuItem>("readMoreTouchArea_0").setCallback([onFlip = std::move(onFlip)](MenuItem* pressed) {
        if (onFlip && pressed) onFlip(*pressed);
    });
    Sprite& background = node<Sprite>("readMoreBackground_0");
    // The background is a separate sprite from the menu item, so its texture is switched here to
    // follow the press. No item counts as not selected.
    node<Menu>("readMoreMenu_0").setMenuSelectionChangedCallback([&background](MenuItem* item, bool) {
        background.setTexture(item && item->isSelected() ? "profile_card_read_more_selected.webp"
                                                         : "profile_card_read_more.webp");
    });
    reload();
    return true;
}

void PlayerProfileInfoCard::reload() {
    const PlayerState& player = PlayerState::get();
    // An empty stored name leaves the label's present text in place.
    if (!player.playerName.empty()) setLabel("characterName_0", player.shownName());
    setLabel("characterDescription_0", LocalizedText::createAndTranslate(player.playerQuote));
    auto& picture = node<Sprite>("characterProfilePicture_0");
    AvatarCreator::setPlayerProfilePicture(picture);
    // The picture has the proportions of a swipe card; the card around it may be taller.
    const Size window = picture.getParent()->getContentSize();
    // Fitted after the picture is set, since its size decides the scale: a 600 by 800 picture in a
    // 600 by 960 window needs 1.2 to cover it.
    scaleNodeToCoverSize(picture, window);
    picture.setPosition(window.center());
}
