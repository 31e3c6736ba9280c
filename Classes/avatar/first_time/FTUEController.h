#pragma once

/// Leads a new player from the privacy policy to the welcome gift.
class FTUEController {
public:
    /// At game start, opens the first step that the player has not finished, if any.
    static void checkFTUECompletion(bool firstSession);
};
