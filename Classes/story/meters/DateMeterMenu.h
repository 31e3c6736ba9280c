#pragma once

#include "Base/layout/QELLayer.h"

class ConversationState;
class LoveMeterHandler;
class NPCState;

/// The gauge at the bottom of a date. It follows the date points, rides above the choices, celebrates each stage, and
/// can play the end of the date itself.
class DateMeterMenu : public QELLayer {
public:
    static DateMeterMenu* create(NPCState* npc, ConversationState* conversation);
    DateMeterMenu();
    ~DateMeterMenu() override;
    bool init(NPCState* npc, ConversationState* conversation, std::string_view layoutFile = "DateMeter.plist");

    /// Back to the bottom of the screen, with no gain previewed.
    void resetPosition();
    void movePositionY(float y);
    /// Where the top of the meter, the dome behind its gauge, will stand in the parent once `movePositionY(y)` is done.
    float getTopAt(float y) const;
    void showPotentialProgress(int points);
    void hidePotentialProgress() { showPotentialProgress(0); }
    void decreaseZOrder();
    void increaseZOrder();

    /// Shows how the date went, waits for the love letter's outcome, celebrates, and calls back.
    void animateEndDate(Callback callback);

    void onEnter() override;
    void onExit() override;

protected:
    /// Of the bars' animations at the end of a date.
    static constexpr float kEndDateSpeed = 20;

    virtual void addObservers();
    virtual void setAppearance();
    virtual void onDatePointsChanged();

    float getDatePoints() const;
    /// Sets the reward bar and its label to the date points.
    void showRewardPercent();
    /// Runs them to the date points.
    void animateRewardPercent(Callback onBarFilled = {});
    void emptyDateMeter(Callback callback);

    engine::AutoManagedPtr<NPCState> npcState_;
    ConversationState* conversationState_ = nullptr;
    float speedFactor_ = 1;
    float displayedPoints_ = 0;

private:
    float getGaugePercentage(float gain = 0) const;
    float getPointsDuration() const;
    void moveGauge(float percentage, float duration);
    void stretchBackground();
    void animateStageParticles();
    void updatePercentageLabel();
    void setRewardLabel(int percent);

    // The end of the date
    void loveLetterBought() { letterBought_ = true; }
    void newEndDateProgressUpdate();
    void onEndDateExit();
    void celebrate();
    void updateLabels();
    void animateRays();
    void animateText();
    void animateSparkles();
    void animateBigCollectHearts();
    void animateAvatar();
    void setUpAvatar();
    void flyAvatarToHeader();

    int successLevel_ = 0;
    int rewardPercentTarget_ = 0;
    float pointsStep_ = 0;
    bool endDateMode_ = false;
    bool letterBought_ = false;
    bool exitingAfterLetter_ = false;
    Callback endDateCallback_;
    /// The conversation owns the scene and so this meter, which therefore holds it only while on screen.
    engine::AutoManagedPtr<ConversationState> heldConversation_;
    engine::AutoManagedPtr<LoveMeterHandler> loveMeterHandler_;
};
