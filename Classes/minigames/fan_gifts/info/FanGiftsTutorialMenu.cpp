/*
 * Fills the card game's tutorial with its reward pictures and fits its pages to the window. The
 * base class builds the pages from the plist named in the header. init() then scales the whole
 * menu, and getParentSize() undoes that scale in the size it reports, so the two must use the same
 * multiplier.
 */
#include "minigames/fan_gifts/info/FanGiftsTutorialMenu.h"

#include "Base/layout/QELDeviceInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;

FanGiftsTutorialMenu* FanGiftsTutorialMenu::create() {
    return createObjectFunction<FanGiftsTutorialMenu>();
}

// The window's size in the menu's own units, before its scale. With a window 1200 high and a
// multiplier of 1.5 this gives 800, which the scale in init() brings back to 1200.
Size FanGiftsTutorialMenu::getParentSize() const {
    return Director::get().getWinSize() / QELDeviceInfo::getMultiplierForOrvaEditorFullScreenHeight();
}

bool FanGiftsTutorialMenu::init() {
    if (!BaseTutorialMenu::init()) return false;
    setScale(QELDeviceInfo::getMultiplierForOrvaEditorFullScreenHeight());
    setDotActive(true, 0);
    const std::string choice = RewardHelper::getFanGiftIconName(RewardType::SpecialChoice);
    const std::string outfit = RewardHelper::getFanGiftIconName(RewardType::DateOutfit);
    // Each picture goes into two boxes, whose numbers lie 7 apart: 10 and 3, 11 and 4, 13 and 6.
    const std::pair<const char*, std::string> icons[] = {{"boxIconNode_10", choice},
                                                         {"boxIconNode_3", choice},
                                                         {"boxIconNode_11", outfit},
                                                         {"boxIconNode_4", outfit},
                                                         {"boxIconNode_13", "reward_media_tokens.webp"},
                                                         {"boxIconNode_6", "reward_media_tokens.webp"}};
    for (const auto& [name, image] : icons) {
        Node* holder = findNode(name);
        // A box missing from the layout, or a picture that can't be created, is skipped, and the
        // tutorial still opens.
        Sprite* icon = holder ? Sprite::create(image) : nullptr;
        if (!icon) continue;
        icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(icon);
    }
    return true;
}
