#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

/// The networks that the game can be followed on.
enum class SocialMediaNetwork { Instagram = 0 };

/// Invites the player to follow the game on Instagram, to join its Discord server and, after enough chapters, to sign
/// in. It decides when each prompt is due, opens the pages, and keeps the flags that stop a prompt from coming back:
/// the Instagram ones in the device's settings (so they outlive a new save), the others in the UI save. Following earns
/// nothing in the game.
class SocialMediaController : public engine::Ref {
public:
    static SocialMediaController& get();

    /// Queues the prompts that are due, over the main menu only.
    void showPopups();
    void showInstagramFollowPopup();
    void showSignInMenu();
    void showDiscordPopup();

    bool shouldShowSignInMenu() const;
    /// Each threshold of the network's "likeUsChaptersRead" gives one prompt; thresholds passed while nobody looked are
    /// skipped up to the last one passed. Stores how far the thresholds have been used.
    bool shouldShowPopupForNetwork(SocialMediaNetwork network) const;
    bool shouldShowDiscordPopup() const;
    bool shouldShowDiscordSettingsButton() const;

    static std::string getSocialMediaNetworkAsString(SocialMediaNetwork network);
    static const engine::ValueMap& getSocialMediaDict(SocialMediaNetwork network);
    static const engine::ValueMap& getDiscordParameters();

    /// Remembers that the player followed, which ends the network's prompts, and opens its page.
    void openHomepage(SocialMediaNetwork network);
    void openDiscordHomepage();
    /// The join popup has come on screen: it is not offered again.
    void discordPopupShown();

    /// Opens the network's page and reports the tap under the analytics name, category and placement.
    void onSocialButtonClicked(SocialMediaNetwork network, std::string_view name, std::string_view category,
                               std::string_view placement);
    void onDiscordButtonClicked();

    /// The art of the prompts.
    void addDLCIds(std::set<int>& ids) const;

private:
    /// A join popup is queued and has not come on screen yet.
    bool discordPopupQueued_ = false;
};
