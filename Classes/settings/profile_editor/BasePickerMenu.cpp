#include "settings/profile_editor/BasePickerMenu.h"

#include "Base/layout/ScrollList.h"

bool BasePickerMenu::initPicker(std::string_view layoutFile) {
    if (!initPopup(layoutFile, {.backdrop = Backdrop::Dimmed, .entrance = Entrance::Rises, .exit = Exit::Implodes})) {
        return false;
    }
    shownAsPopup = true;
    return true;
}

ScrollList& BasePickerMenu::installList(engine::Node& view, engine::Node& content) {
    return ScrollList::install(view, content);
}

void BasePickerMenu::pick() {
    exitMenu();
}

void BasePickerMenu::exitMenu() {
    // A tap on a value and the back key in the same frame would tell the choice twice.
    if (closing_) return;
    closing_ = true;
    postPicked();
    exitMenuWithCallback({});
}
