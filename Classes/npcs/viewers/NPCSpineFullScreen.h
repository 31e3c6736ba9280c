#pragma once

#include "Base/layout/QELLayer.h"

class LevelSpine;
class VideoProfile;

/// Plays a clip over the whole screen. It grows out of its cell, and shrinks back into it.
class NPCSpineFullScreen : public QELLayer {
public:
    /// At `scale`, the clip fills `origin`.
    static NPCSpineFullScreen* create(const VideoProfile& video, engine::Node& origin, float scale);
    bool init(const VideoProfile& video, engine::Node& origin, float scale);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::NPCSpineFullScreen; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }
    void exitMenu() override;
    void onEnter() override;
    void onExit() override;

private:
    void createLevelSpine(float scale);
    void createSpineHolder();
    void setPlayNodeAppearance(float growth);
    void playVideo();
    void pauseVideo();
    void switchButtons(bool playing);
    void animateCollapse();

    const VideoProfile* video_ = nullptr;
    int npcId_ = 0;
    LevelSpine* spine_ = nullptr;
    engine::Node* holder_ = nullptr;
    // The cell's place is noted down, since the cell may go before this screen does.
    engine::Size originSize_;
    engine::Vec2 originCentre_;
};
