#pragma once

/// The developers' switches, which only the debug menus read and write. The application owns the block, and nothing
/// in the game creates it: a developer build or a test does. Until then `get` gives null and every switch is off.
struct DebugSettings {
    /// The application's block, or null.
    static DebugSettings* get();

    bool videoAdsDisabled = false;
    bool interstitialsDisabled = true;
    /// Set once the save has been reset from the debug menu.
    bool saveGameReset = false;
    bool showRequestRejectedPopup = true;
    bool reloadGameIfServerRejects = true;
    bool showGenericDebugButton = true;
    bool showContextualDebugButton = true;
    // Read by the conversation's debug menu.
    bool noteSavedShown = false;
    bool noteSatisfiedShown = false;
};
