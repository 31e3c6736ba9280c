#pragma once

#include <map>

#include "Base/layout/QELLayer.h"

/// The rows of the in-game settings; the value is also the index in the layout's row names.
enum class SettingsToggleType { SoundEffects = 0, Music = 1, Vibration = 2, Notifications = 3 };

/// The settings page: sound, music, vibration, notifications and language; sign-in, privacy, consent and account
/// deletion; help, terms of service and the community links.
class SettingsMenu : public QELLayer {
public:
    static SettingsMenu* create(bool withFooter);
    virtual bool init(bool withFooter);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::SettingsMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override;
    void onEnter() override;

    /// Flips the row's state and shows its other button.
    void onToggleStateChanged(SettingsToggleType toggle);
    /// "SIGN OUT" while the player is signed in with any account, else "SIGN IN".
    void updateSignInButtonAppearance();

private:
    // Layout and toggles
    void initToggleStates();
    void setAppearance();
    void updateInGameSettings();
    void setLanguagesNode();
    void setToggleNode(SettingsToggleType toggle);
    void fitRow(engine::Node& row, engine::Node& buttons, engine::Node& caption, engine::Node& line) const;
    void setToggleButton(SettingsToggleType toggle);
    void updateSupportMenuButtonsAppearance();
    void updateAccountMenuButtonsAppearance();
    void setScrollableLayer();
    bool isOn(SettingsToggleType toggle) const { return toggleStates_.at(toggle); }

    void effectsButtonClicked();
    void musicButtonClicked();
    void vibrationButtonClicked();
    void notificationsButtonClicked();
    void languageButtonClicked();
    void privacyPolicyClicked();
    void consentButtonClicked();
    void onConsentPreferencesClosed();
    void termsOfServiceButtonClicked();
    void instagramFollowUsClicked();
    void discordJoinClicked();

    // Sign-in
    void signInButtonClicked();

    // Account deletion
    void deleteAccountButtonClicked();
    void confirmDeletionClicked();
    void startAccountDeletion();
    void onDeletionSuccessfull();
    void onDeletionFailed();
    void stopWaitingForDeletion();

    // Support
    void contactButtonClicked();

    std::map<SettingsToggleType, bool> toggleStates_;
    bool withFooter_ = false;
};
