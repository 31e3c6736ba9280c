#pragma once

#include "avatar/closet/BaseChangeLookMenu.h"

class ConversationMenu;

/// The closet that a story opens over its conversation, for the player to pick a hairstyle or an outfit.
class ChooseLookMenu : public BaseChangeLookMenu {
public:
    /// The one on the story node, or null.
    static ChooseLookMenu* get();

    static ChooseLookMenu* create(ConversationMenu& conversation, PlayerLook& look);
    bool init(ConversationMenu& conversation, PlayerLook& look);

    /// Takes the place of any closet that is there.
    void addToStoryNode();

private:
    void confirm() override;
    void applyLook() override;
    void setRightHeaderState(HeaderRightState state) override;
    void purchasePremiumLook(Callback onSuccess, Callback onFailure) override;

    ConversationMenu* conversation_ = nullptr;
};
