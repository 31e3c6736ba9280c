/*
 * Declares a popup that keeps its playback state in playing_ and its current gesture in
 * touchMoved_. The other members are filled in during init, which has to succeed before the touch
 * and playback methods are used.
 */
#pragma once

#include "Base/layout/QELLayer.h"

class AudioProfile;
class ScrollableLayer;

/// Plays a voice message that the player owns, over its transcript.
class OpenAudioMenu : public QELLayer {
public:
    static OpenAudioMenu* create(int audioId);
    bool init(int audioId);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::OpenAudioMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    void setAppearance();
    void addTranscriptArea();
    float setTranscriptAndGetHeight(engine::Size area);
    static engine::Label* createTranscriptLabel(const std::string& text, float width);
    void playMusic();
    void stopMusic();
    void showTimeLeft(float seconds);

    // Points at the record found through GameProfile, and this class does not free it.
    const AudioProfile* audio_ = nullptr;
    int npcId_ = 0;
    // Length in seconds, used as the running time of every playback animation.
    float duration_ = 0;
    bool playing_ = false;
    // Null until addTranscriptArea has run, and the touch methods use it without a check.
    ScrollableLayer* transcript_ = nullptr;
    bool touchMoved_ = false;
};
