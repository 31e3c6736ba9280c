#pragma once

#include <string_view>

enum class ChangeAvatarType;
enum class MenuOpenCause;

/// Opens the player's profile and the screens that are reached from it.
class PlayerProfileController {
public:
    static PlayerProfileController& get();

    void importParameters();

    void openPlayerProfileMenu();
    /// Closes the menus above the footer tab, so that a profile screen can open over it.
    void openTabForPlayerProfileMenu(bool animate);
    void openLookBook(bool throughProfile, std::string_view placement, MenuOpenCause cause, ChangeAvatarType tab);
    /// An `achievementId` above 0 scrolls the list to that achievement.
    void openAchievements(bool throughProfile, std::string_view placement, MenuOpenCause cause, int achievementId);
    /// A `traitId` above 0 scrolls the list to that trait.
    void openTraits(bool throughProfile, std::string_view placement, MenuOpenCause cause, int traitId);

    /// Opens the settings page, with the footer tabs unless the reworked profile is on.
    void openSettings(bool throughProfile);

    bool isProfileMenuReworkEnabled() const;
};
