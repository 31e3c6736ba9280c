#pragma once

#include "Base/saving/Saved.h"

/// What this device has shown of the dating shows. Nothing here is reset when a show ends.
class DatingShowUIState : public Saved<> {
public:
    static DatingShowUIState& get();

    void listFields(FieldList& field) override;

    /// One flag for all shows.
    bool announcementCardSwiped = false;
    /// One flag for all shows.
    bool tutorialShown = false;
    /// The start of the show whose introductory offer was last shown.
    double offerShownForEventStartTimestamp = 0;
    /// The highest open chapter that the player was told of.
    int lastNoticedUnlockedConversationIndex = 0;
    /// The highest active chapter for which the mini-games tab's badge was seen.
    int lastNotificatorConversationIndex = 0;
};
