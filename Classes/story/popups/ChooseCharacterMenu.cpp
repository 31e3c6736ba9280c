/*
 * Fills a popup with a cell for each character on offer and reports the index of the one picked. A
 * click on a cell only marks it and enables the confirm button; confirming closes the menu and
 * hands the index to the callback given at creation.
 */
#include "story/popups/ChooseCharacterMenu.h"

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "shell/state/PlayerState.h"
#include "story/engine/profiles/InstructionProfiles.h"

using namespace engine;

namespace {

constexpr float kCellSpacing = 220;

}  // namespace

ChooseCharacterMenu* ChooseCharacterMenu::create(const StoryInstructionProfileChooseCharacter& choice,
                                                 OnChosen onChosen) {
    return createObjectFunction<ChooseCharacterMenu>(choice, std::move(onChosen));
}

bool ChooseCharacterMenu::init(const StoryInstructionProfileChooseCharacter& choice, OnChosen onChosen) {
    if (!initScreen("ChooseCharacterMenu.plist")) return false;
    shownAsPopup = true;
    onCharacterChosen_ = std::move(onChosen);
    setAppearance(choice);
    return true;
}

void ChooseCharacterMenu::setAppearance(const StoryInstructionProfileChooseCharacter& choice) {
    setLabel("instructionLabel", choice.title);
    setLabel("speechBubbleLabel", choice.description);
    // confirmClicked reads selectedIndex_ without checking it, so the button must stay disabled
    // until a cell is picked.
    node<MenuItem>("confirmButton").setEnabled(false);

    const int count = std::ssize(choice.options);
    const float middle = node("npcCellRow").getPositionX();
    for (int index = 0; index < count; ++index) {
        const CharacterProfile* character =
            GameProfile::get().getNPCOrCharacterWithId(choice.options[index].characterId);
        Node* cell = findNode("npcCell_%d", index);
        // An option with an unknown character, or one beyond the layout's cells, is skipped but
        // still takes up its place in the row.
        if (!character || !cell) continue;
        // Centres the row on `middle`. Before scaling, three options lie at -220, 0 and 220 from
        // it, and two at -110 and 110.
        cell->setPositionX(middle + scaled(kCellSpacing) * (index + 0.5f - count * 0.5f));
        // The player's own record is named "[playerName]".
        LocalizedText name = LocalizedText::createWithoutTranslating(character->name);
        PlayerState::get().replacePlayerName(name);
        setLabel("npcName_" + std::to_string(index), name);
        Sprite* portrait = AvatarCreator::createCircleCharacterAvatar(*character, cell->getContentSize().width);
        portrait->setAnchorPoint(anchor::kCenter);
        portrait->setPosition(cell->getContentSize().center());
        cell->addChild(portrait);
        cell->setVisible(true);
    }
}

Handler ChooseCharacterMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"characterClicked", &ChooseCharacterMenu::characterClicked},
                         {"confirmClicked", &ChooseCharacterMenu::confirmClicked}});
}

void ChooseCharacterMenu::characterClicked(MenuItem& button) {
    // The first click has no earlier mark to hide.
    if (selectedIndex_) node("selectedNode_%d", *selectedIndex_).setVisible(false);
    // The button's tag has to match its cell's number: it picks the mark to show and is the index
    // reported.
    selectedIndex_ = button.getTag();
    node("selectedNode_%d", *selectedIndex_).setVisible(true);
    node<MenuItem>("confirmButton").setEnabled(true);
}

void ChooseCharacterMenu::confirmClicked() {
    // Copies the callback and the index, so the closure doesn't need the menu, which is closing by
    // then.
    exitMenuWithCallback([onChosen = onCharacterChosen_, index = *selectedIndex_] { onChosen(index); });
}
