#pragma once

#include "Base/layout/QELLayer.h"

class NPCProfile;

/// What every screen that waits for a story's downloads does: it retries when the connection is back, and leads to the
/// main menu when the download fails.
class StoryDownloadScreen : public QELLayer {
public:
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }
    void exitMenu() override;

    virtual void start() {}

protected:
    static void spin(engine::Node& loader);

    void observeDownload();
    virtual void downloadFinished() {}

private:
    void showDownloadDismissedAlert();
};

/// Shows an NPC's picture and name while their story loads.
class BaseLoadingMenu : public StoryDownloadScreen {
public:
    bool init(const NPCProfile& npc);
    void onEnter() override;

protected:
    const NPCProfile* npc_ = nullptr;

private:
    void setAppearance();
    void setMenuScale();
    void animateNodes() { spin(node("loaderBottom")); }
};
