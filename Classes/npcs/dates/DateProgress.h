#pragma once

#include <string>
#include <string_view>

/// How far the player has come with one of an NPC's dates.
enum class DateProgress { Locked = 0, InProgress = 1, Finished = 2 };

std::string_view getAnalyticsName(DateProgress progress);
/// The picture for that progress, given the one with "locked" in its name.
std::string getDatePicture(std::string lockedPicture, DateProgress progress);
