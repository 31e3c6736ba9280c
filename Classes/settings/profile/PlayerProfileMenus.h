#pragma once

#include <string>

class QELLayer;

// What the two profile screens show alike.

/// "achievementsBtnNotificator" for waiting achievement rewards, "traitsBtnNotificator" for unseen traits.
void updateProfileNotificators(QELLayer& screen);
/// The player's name as her profile shows it: a name longer than she may type, from an old or a damaged save, is cut
/// to that length. The stored name stays as it is.
std::string shownPlayerName();
/// "nameLabel" shows the player's name; an empty name leaves the layout's text.
void setProfileName(QELLayer& screen);
