#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

class ConversationState;
class NPCState;

inline constexpr std::string_view kNotificationLoveLetterBought = "loveLetterBought";
inline constexpr std::string_view kNotificationDateLetterRejected = "dateLetterRejected";

/// Offers to make an imperfect date perfect with a love letter, for gems, a gift or videos.
///
/// Posts "loveLetterBought" when it is paid for and, on leaving, "perfectDateAchieved" or "dateLetterRejected".
class LoveLetterPopup : public QELLayer {
public:
    static LoveLetterPopup* create(NPCState* npc, ConversationState* conversation);
    LoveLetterPopup();
    ~LoveLetterPopup() override;
    bool init(NPCState* npc, ConversationState* conversation);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::LoveLetterPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    float animatePopupDisappear() override;
    void onEnter() override;
    void onExit() override;

private:
    void addObservers();
    void setAppearance();
    void placeButtons(bool withFreeFill);
    float getZeroHeightDifference(const engine::Node& part) const;
    void animateEntrance();
    void startIdleAnimation();
    void endIdleAnimation();
    float animateLetterOpening();
    void buyButtonClicked();
    void freeFillClicked();

    int perfectDatePrice_ = 0;
    int discountedPrice_ = 0;
    bool bought_ = false;
    engine::Vec2 buyButtonPosition_;
    engine::AutoManagedPtr<NPCState> npcState_;
    engine::AutoManagedPtr<ConversationState> conversationState_;
};
