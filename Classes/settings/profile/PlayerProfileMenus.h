#pragma once

class QELLayer;

// What the two profile screens show alike.

/// "achievementsBtnNotificator" for waiting achievement rewards, "traitsBtnNotificator" for unseen traits.
void updateProfileNotificators(QELLayer& screen);
/// "nameLabel" shows the player's name; an empty name leaves the layout's text.
void setProfileName(QELLayer& screen);
