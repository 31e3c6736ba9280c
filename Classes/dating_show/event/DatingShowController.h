#pragma once

#include <optional>
#include <set>

class BaseDatingController;

/// Runs the dating show: a timed story with contestants, love meters and eliminations.
class DatingShowController {
public:
    static DatingShowController& get();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onEnterForeground();
    void onEnterMainMenu();

    void tryOpenIntroMenu();
    bool shouldShowNotificator() const;
    /// The show wants its banner in the mini-games tab.
    bool shouldShowMiniGameBanner() const;
    /// Nothing when the show has no such chapter.
    std::optional<int> getConversationIdForIndex(int chapterIndex) const;

    bool shouldShowAnnouncementCard() const;

    BaseDatingController* getDatingMode();
    bool doesAllowNotifications() const;
};
