/*
 * Passes the transition's request to close the closet on to the dating experiences' controller.
 */
#include "dating_experiences/ui/DatingExperienceClosetCompletedTransitionMenu.h"

#include "dating_experiences/control/DatingExperiencesController.h"

void DatingExperienceClosetCompletedTransitionMenu::closeClosetMenu() {
    DatingExperiencesController::get().closeClosetMenu();
}
