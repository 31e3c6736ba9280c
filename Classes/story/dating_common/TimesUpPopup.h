#pragma once

#include <string_view>

class SmallGenericPopup;

/// Tells the player that a timed event is over: "Time’s up!", the event's own sentence, and an "Ok" that only closes.
/// A dating feature shows it once when its window closes, with a sentence such as "Darav Ozev is no longer
/// available."; the sentence is translated.
SmallGenericPopup* createTimesUpPopup(std::string_view description);
