#pragma once

#include "Base/util/TimeHelpers.h"

/// The server sends a record that pays the player (a web-shop purchase, a survey's payout) again, at a login or in a
/// running game, until it holds a state of the game that shows its credit; and the game cannot see when that is. So a
/// state remembers every record that it credited, however many, with the server time at which it last came: its credit,
/// or a later message that brought it again, which credits nothing and renews that time. A record is forgotten once the
/// server has not sent it for this long. One that comes after that is credited again.
inline constexpr double kCreditedRecordsRememberedFor = 30.0 * kSecondsPerDay;
