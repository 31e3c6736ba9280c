#pragma once

#include <set>
#include <string_view>

#include "engine/core/Ref.h"

/// The networks that the game can be followed on.
enum class SocialNetwork { Instagram = 0 };

/// Invites the player to sign in and to follow the game's community.
class SocialMediaController : public engine::Ref {
public:
    static SocialMediaController& get();

    void addDLCIds(std::set<int>& ids) const;
    void showPopups();

    /// Opens the network's page and reports the tap under the analytics name, category and placement.
    void onSocialButtonClicked(SocialNetwork network, std::string_view name, std::string_view category,
                               std::string_view placement);
    void onDiscordButtonClicked();
    bool shouldShowDiscordSettingsButton() const;
};
