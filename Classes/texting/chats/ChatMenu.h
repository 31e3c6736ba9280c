#pragma once

#include <optional>

#include "Base/hud/MenuOpenCause.h"
#include "Base/layout/QELLayer.h"
#include "engine/core/Value.h"

class ActiveChatCell;
class NPCProfile;
class NPCState;
class ScrollableLayer;
enum class GalleryTab;
struct SeenCollectible;

/// The chat list: a row of the matches that wait for a first word, then the chats with AI characters and with NPCs.
/// A tap on a chat opens its story, and a tap on its picture the NPC's profile.
class ChatMenu : public QELLayer {
public:
    static ChatMenu* create();
    static void openNpcProfile(const NPCProfile& npc, GalleryTab tab, MenuOpenCause cause);
    static bool hasAnyTypeOfMatch();

    bool init();

    MenuType getType() const override { return MenuType::ChatMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    enum class Section { None, JustMatched, Chats, AIChats };
    enum class Drag { Undecided, Vertical, Horizontal };

    // Building
    void addObservers();
    void setSectionsVisibility();
    void setNoMatchesVisibility();
    void addScrollLayers();
    void setActiveChatNode();
    void setActiveAIChatNode();
    void setJustMatchedNode();
    /// Places the sections one below the other, and lets the list scroll as far as they reach.
    void setScrollableSizeAndBoundaries();

    // Events
    void justMatchedRefresh();
    void regularNpcUnmatched(int npcId);
    void replaceSwitchedNPC(const engine::ValueMap& change);
    void updateActiveChatNode(const NPCState* npc);
    void updateLoveMeterPoints(int npcId);
    void hideNotificatorIfNeeded(const SeenCollectible& seen);
    void onFrenzyUIRefresh();
    ActiveChatCell* findChatCell(int npcId) const;

    // Touches
    engine::Node* getCellHolder(Section section) const;
    void openCell(Section section, const engine::Node& cell, const engine::Touch& touch);
    void forgetTouch();

    ScrollableLayer* verticalScroll_ = nullptr;
    ScrollableLayer* justMatchedScroll_ = nullptr;

    Section touchedSection_ = Section::None;
    Drag scrollDirection_ = Drag::Undecided;
    std::optional<int> selectedId_;  ///< The NPC under the finger, until that drags.
};
