/*
 * Lays out one flag per language in centred rows and applies the marked one on confirmation. init
 * measures the sample cell, places the flags by that size and then fits the popup around them, so
 * the order of these steps matters. Tapping a flag only moves the mark. The choice takes effect in
 * confirmButtonClicked, which swaps the NPCs, saves the code and reloads the game if the language
 * differs from the applied one.
 */
#include "shell/language/ChangeLanguageMenu.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/hud/MainLayer.h"
#include "Base/localization/LanguageProfile.h"
#include "Base/localization/LocalizationController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "matching/deck/MatchController.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/app/GameApp.h"

using namespace engine;

namespace {

constexpr int kMaxFlagsPerRow = 4;
constexpr float kFlagGap = 15;
constexpr float kRowGap = 50;
constexpr float kPadding = 44;
constexpr std::string_view kLanguageCode = "languageCode";

}  // namespace

ChangeLanguageMenu* ChangeLanguageMenu::create() {
    return createObjectFunction<ChangeLanguageMenu>();
}

bool ChangeLanguageMenu::init() {
    const PopupStyle style{.backdrop = Backdrop::FadesIn, .size = MainLayer::popupWithoutFooterSize()};
    if (!initPopup("ChangeLanguageMenu.plist", style)) return false;
    // The bounding box includes the cell's scale, so the spacing follows the size seen on screen.
    cellSize_ = node("languageCell").getBoundingBox().size;
    setFlags();
    setSizeAndPositions();
    return true;
}

Handler ChangeLanguageMenu::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"languageClicked", &ChangeLanguageMenu::languageClicked},
                   {"confirmBtnClicked", &ChangeLanguageMenu::confirmButtonClicked}},
                  &ChangeLanguageMenu::exitMenu);
}

void ChangeLanguageMenu::onExit() {
    // Lifts the touch lock that confirmButtonClicked sets, and does so whichever way the menu is
    // left.
    setTouchEnabledOnScreen(true);
    QELLayer::onExit();
}

std::vector<int> ChangeLanguageMenu::flagsPerRow(int flagCount) {
    // Rounds up, so 9 flags take 3 rows. No flags give no rows, and the loop with its division by
    // the row count is not entered.
    const int rowCount = (flagCount + kMaxFlagsPerRow - 1) / kMaxFlagsPerRow;
    std::vector<int> rows;
    for (int row = 0; row < rowCount; ++row) {
        // The flags left over after an even split go one each to the outer rows, the top first. 11
        // flags in 3 rows leave 2 over and give 4, 3, 4; 10 leave 1 and give 4, 3, 3.
        const int spare = flagCount % rowCount;
        const bool isLonger = row < spare - spare / 2 || row >= rowCount - spare / 2;
        rows.push_back(flagCount / rowCount + (isLonger ? 1 : 0));
    }
    return rows;
}

void ChangeLanguageMenu::setFlags() {
    const auto languages = GameProfile::get().getProfiles(tables::kLanguages);
    const std::vector<int> rows = flagsPerRow(static_cast<int>(languages.size()));
    const Size pitch = cellSize_ + scaled(Size(kFlagGap, kRowGap));

    Node& flags = node("flagsNode");
    // Gaps lie only between rows, so the one counted in the last pitch is taken off again.
    flags.setContentSize({flags.getContentSize().width, pitch.height * rows.size() - scaled(kRowGap)});

    auto language = languages.begin();
    // Starts one pitch above the top row, because y is lowered before each use. With three rows
    // they stand at 2, 1 and 0 pitches, measured to their bottom edges.
    float y = pitch.height * rows.size();
    for (const int count : rows) {
        Menu* row = Menu::create();
        row->setIgnoreAnchorPointForPosition(false);
        row->setAnchorPoint(anchor::kBottom);
        // The width runs from the middle of the first flag to the middle of the last, as flags are
        // placed by their bottom centre. Four flags span 3 pitches and stand at 0, 1, 2 and 3. A
        // lone flag gets a row one pitch wide and stands at half of it.
        row->setContentSize({pitch.width * std::max(count - 1, 1), cellSize_.height});
        row->setPosition(flags.getContentSize().width / 2, y -= pitch.height);
        flags.addChild(row);

        for (int i = 0; i < count; ++i) {
            // The row counts add up to the number of languages, so the iterator cannot run past
            // the end.
            MenuItem& flag = createLanguageFlag(**language++);
            flag.setAnchorPoint(anchor::kBottom);
            flag.setPosition(count == 1 ? pitch.width / 2 : pitch.width * i, 0);
            row->addChild(&flag);
        }
    }
}

MenuItem& ChangeLanguageMenu::createLanguageFlag(const LanguageProfile& language) {
    auto& flag = static_cast<MenuItemSprite&>(detachAndClone("languageCell"));
    const float imageScale = flag.getNormalImage()->getScale();

    Sprite* normal = Sprite::createWithTexture(language.getPopupImage());
    Sprite* selected = Sprite::createWithTexture(language.getPopupImageSelected());
    // Both pictures are needed. If either is missing, the flag keeps those of the sample cell.
    if (normal && selected) {
        normal->setScale(imageScale);
        flag.setNormalImage(normal);
        flag.setContentSize(normal->getBoundingBox().size);

        selected->setScale(imageScale);
        flag.setSelectedImage(selected);
        // Centred on the normal picture, so that a selected picture of another size extends evenly
        // on all sides.
        selected->setAnchorPoint(anchor::kCenter);
        selected->setPosition(flag.getContentSize().center());
    }

    flag.setName(language.languageCode);
    flag.setProperty(kLanguageCode, language.languageCode);
    // The applied language starts out marked, so confirming without a tap changes nothing.
    if (language.languageCode == LocalizationController::get().getAppliedLanguageCode()) changeSelectedItem(flag);
    return flag;
}

void ChangeLanguageMenu::setSizeAndPositions() {
    const Size size = rootNode().getContentSize();
    const float height =
        node("menuNode").getContentSize().height + node("flagsNode").getContentSize().height + scaled(kPadding);
    // The cast drops fractions, so a difference of less than one unit leaves the layout as it is.
    // A negative value shrinks the popup.
    const int growth = static_cast<int>(height - size.height);
    if (growth == 0) return;

    rootNode().setContentSize({size.width, height});
    Node& background = node("background");
    // The content size is counted before scaling: at a scale of 0.5, the background needs 120 more
    // to look 60 taller.
    background.setContentSize(background.getContentSize() + Size(0, growth / background.getScale()));
}

void ChangeLanguageMenu::changeSelectedItem(MenuItem& flag) {
    // Clearing the old mark first also makes a second tap on the same flag work, as it ends up
    // selected.
    if (selectedFlag_) selectedFlag_->unselected();
    selectedFlag_ = &flag;
    flag.selected();
}

void ChangeLanguageMenu::confirmButtonClicked() {
    // Copied before exitMenu, so that nothing below depends on the flags of a menu that is
    // closing.
    const std::string code = selectedFlag_ ? selectedFlag_->getProperty<std::string>(kLanguageCode, "") : "";
    setTouchEnabledOnScreen(false);
    exitMenu();
    if (code.empty() || code == LocalizationController::get().getAppliedLanguageCode()) return;

    MatchController::get().replaceNPCsForLanguage(code);
    // Saved before the reload, so that the game starts again with the new language in place.
    LocalizationController::saveLanguageCode(code);
    AnalyticsController::settingChanged("Language", code);
    GameApp::get().reloadGame();
}
