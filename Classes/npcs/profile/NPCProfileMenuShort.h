#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

class NPCProfile;
enum class MatchCardLocation;
enum class NPCCategory;

inline constexpr std::string_view kNotificationFlipCard = "flipCard";

/// The back of an NPC's swipe card: avatar, name, quote, traits, a few words about them and their zodiac sign.
///
/// It is made hidden, mirrored and deaf to touches, for the swipe card to turn into view, and posts "flipCard" to be
/// turned back.
class NPCProfileMenuShort : public QELLayer {
public:
    static NPCProfileMenuShort* create(const NPCProfile& npc, engine::Size size, MatchCardLocation location);
    bool init(const NPCProfile& npc, engine::Size size, MatchCardLocation location);

    // These fill any screen whose layout names its nodes as the card's does.
    static void setAvatarNodeAppearance(QELLayer& screen, const NPCProfile& npc);
    static void setName(QELLayer& screen, const NPCProfile& npc);
    static void setNPCInfo(QELLayer& screen, const NPCProfile& npc, bool fullAboutMe);
    static void setQuoteNodeTextAndAppearance(engine::Label& label, engine::Sprite& mark, const std::string& quote,
                                              bool premium);
    static void setTraitsNode(QELLayer& screen, const NPCProfile& npc);
    using QELLayer::setName;

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::NPCProfileMenuShort; }
    void onEnter() override;

private:
    void setProfileNodeAppearance();
    void setBackgroundTexture(NPCCategory category, bool discounted);
    void setReadMoreTextures(NPCCategory category);
    void setReadMoreBackArrowTexture(bool seasonal);
    void setReadMoreLabelColor(bool seasonal);
    void setNPCNameColor(NPCCategory category, bool discounted);
    void flipCardClicked();
    void traitClicked(engine::MenuItem& button);

    const NPCProfile* npc_ = nullptr;
    MatchCardLocation location_{};
    engine::Vec2 readMorePosition_;
};
