#pragma once

#include "story/loading/BaseLoadingMenu.h"

/// Downloads a chapter of a regular story and then opens it. It times the wait, without any time in the background.
class StoryLoadingMenu : public BaseLoadingMenu {
public:
    static StoryLoadingMenu* create(const NPCProfile& npc, int conversationId, int index);
    bool init(const NPCProfile& npc, int conversationId, int index);

    void start() override;

    MenuType getType() const override { return MenuType::StoryLoadingMenu; }
    void onEnter() override;

private:
    void setObservers();
    void pauseLoading();
    void continueLoading();
    void downloadFinished() override;
    void startConversationAndExitMenu();

    int conversationId_ = 0;
    int index_ = 0;
    int loadingMilliseconds_ = 0;
    double runningSince_ = 0;
};
