#pragma once

#include <optional>
#include <string>

/// Gems that come to the player from outside the game's own play, as the web shop's free gift or a survey's payout,
/// are credited only where they are gems at all, no more than the gem counter holds on top of her balance (one below
/// zero leaves more room than an int can count), and enough to bring a balance below zero up to zero at least, since
/// the player's state takes no balance below zero. Held at an int's end, or cut to what is left below it, they would
/// be another sum than the one given.
///
/// Says why `gems` cannot be credited on top of `balance`, as the end of a sentence about them ("which is no gift");
/// nothing where they can.
std::optional<std::string> whyGiftedGemsAreRefused(long long gems, long long balance);
