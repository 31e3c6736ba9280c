#pragma once

#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Ref.h"

class IntimacyLevel;
class NPCState;
class QELLayer;
struct IntimacyReward;

/// Drives the love meter in a screen's layout: it follows the NPC's love points, and plays each level-up and its gift.
///
/// A margin is the percentage of the bar's picture that is blank at either end.
class LoveMeterHandler : public engine::Ref, public ObserverEventHandler {
public:
    enum class Location { TextingHeader = 0, NPCProfile = 1 };

    static LoveMeterHandler* create(QELLayer& owner, float margin, Location location);
    LoveMeterHandler(QELLayer& owner, float margin, Location location);
    ~LoveMeterHandler() override;

    /// Null hides the meter.
    void setNPC(NPCState* npc);
    void setAppearance();
    /// Moves to the NPC's points and that many more.
    void onLovePointsChanged(int gain);
    void showPotentialProgress(int points);
    void hidePotentialProgress() { showPotentialProgress(0); }
    /// Whoever wants to open a popup should wait while this holds.
    bool isAnimatedIntimacyGiftAboutToAppear() const;

    // Meters that stand still.
    static void setChatProgress(const NPCState& npc, engine::Sprite& status, engine::ProgressTimer& bar, float margin);
    static void setConversationEndProgress(const NPCState& npc, engine::Sprite& status, engine::ProgressTimer& bar,
                                           float margin);
    static void setNPCProgress(const NPCState& npc, engine::Sprite& status, engine::ProgressTimer& bar, float margin);
    static void setProgress(const NPCState& npc, engine::Sprite& status, engine::ProgressTimer& bar, float margin,
                            std::string_view iconName, std::string_view barName);
    /// Where that many points fill the NPC's current level to.
    static float getPercentage(int points, const NPCState& npc, float margin);

private:
    void onIntimacyLevelChanged(const IntimacyReward& reward);
    bool isCoveredByProfile() const;
    float getCurrentPercentage(int gain = 0) const;
    void stopBars();
    void finishLevelUp();
    void showGift(int gems, int bonusSceneId) const;
    void updateProgressTimerSprite(const IntimacyLevel& level);
    void updatePotentialProgressTimerSprite(const IntimacyLevel& level);
    std::string_view barNameOf(const IntimacyLevel& level) const;
    void animateAvatar();

    engine::AutoManagedPtr<engine::Node> avatarAndLoveInfo_;
    engine::AutoManagedPtr<engine::Sprite> statusIcon_;
    engine::AutoManagedPtr<engine::Node> statusBackground_;
    engine::AutoManagedPtr<engine::ProgressTimer> progressBar_;
    engine::AutoManagedPtr<engine::ProgressTimer> potentialBar_;
    engine::AutoManagedPtr<engine::Node> meterBackground_;
    QELLayer& owner_;
    engine::AutoManagedPtr<NPCState> npcState_;
    float margin_;
    Location location_;
    float avatarScale_;
    float backgroundScale_;
    /// The gift of the level-up whose bar is still filling.
    std::function<void()> pendingGift_;
};
