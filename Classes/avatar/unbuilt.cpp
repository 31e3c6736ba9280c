// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "avatar/look_book/LookBookMenu.h"

LookBookMenu* LookBookMenu::create(ChangeAvatarType, LookChanged, ItemChosen) {
    return nullptr;
}
