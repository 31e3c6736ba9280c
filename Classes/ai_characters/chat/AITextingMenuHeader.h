#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

class AICharactersProfile;

/// The centre of the HUD header in a chat with an AI character: the character's name and round face, which opens
/// the character's profile.
class AITextingMenuHeader : public QELLayer {
public:
    /// Null without a character.
    static AITextingMenuHeader* create(const AICharactersProfile* character, engine::Size size);
    bool init(const AICharactersProfile& character, engine::Size size);

    Handler getHandleForSelector(std::string_view name) override;
    /// Only the touches that begin on the header itself.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void setNameAppearance();
    void setAvatarAppearance();
    void avatarClicked();

    const AICharactersProfile* characterProfile = nullptr;
};
