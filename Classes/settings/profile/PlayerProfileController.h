#pragma once

#include <functional>
#include <string_view>

#include "Base/events/ObserverEventHandler.h"

enum class ChangeAvatarType;
enum class MenuOpenCause;
class Model;

/// Opens the player's profile and the screens that are reached from it. The parameter
/// "playerProfileMenuReworkEnabled" chooses the profile: off, the classic menu above the footer, whose pages open over
/// it; on, a panel that slides in from the right, whose pages open full screen once it has gone and bring it back
/// when they close.
///
/// Every open operation takes first the through-profile flag: true opens the page as one of the profile's, so that
/// leaving it returns to the profile.
class PlayerProfileController : public ObserverEventHandler {
public:
    static PlayerProfileController& get();

    void importParameters();

    void openPlayerProfileMenu();
    /// Closes the menus above the footer tab, so that a profile screen can open over it.
    void openTabForPlayerProfileMenu(bool animate);
    /// Prepares the return to the profile from the page that opens next.
    void menuWillOpenThroughPlayerProfile();

    /// The profile card and its editor; `onSaved` runs after each save.
    void viewProfile(bool throughProfile, std::function<void()> onSaved);
    void openLookBook(bool throughProfile, std::string_view placement, MenuOpenCause cause, ChangeAvatarType tab);
    /// An `achievementId` above 0 scrolls the list to that achievement.
    void openAchievements(bool throughProfile, std::string_view placement, MenuOpenCause cause, int achievementId);
    /// A `traitId` above 0 scrolls the list to that trait.
    void openTraits(bool throughProfile, std::string_view placement, MenuOpenCause cause, int traitId);
    void openWallet(bool throughProfile);
    void openAssignments(bool throughProfile);
    /// Opens the settings page, with the footer tabs unless the reworked profile is on.
    void openSettings(bool throughProfile);

    /// The look book's answer: stores the look the model wears over the background when either differs from the
    /// player's.
    static void lookChanged(Model& model, int skinId, int hairstyleId, int outfitId, int backgroundId);

    bool isProfileMenuReworkEnabled() const { return playerProfileMenuReworkEnabled; }

    bool playerProfileMenuReworkEnabled = false;

private:
    void onRemovingAllMenusStarted();
    void onMenuExit();
    void prepare(bool throughProfile);
};
