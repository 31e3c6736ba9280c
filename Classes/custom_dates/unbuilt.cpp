// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "custom_dates/ui/CustomDateChallengesMenu.h"

CustomDateChallengesMenu* CustomDateChallengesMenu::create() {
    return nullptr;
}
