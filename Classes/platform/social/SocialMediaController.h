#pragma once

#include <set>

#include "engine/core/Ref.h"

/// Invites the player to sign in and to follow the game's community.
class SocialMediaController : public engine::Ref {
public:
    static SocialMediaController& get();

    void addDLCIds(std::set<int>& ids) const;
    void showPopups();
};
