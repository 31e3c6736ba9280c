#pragma once

#include "Base/hud/MenuOpenCause.h"
#include "Base/layout/QELLayer.h"
#include "npcs/gallery/GalleryTab.h"

class GalleryMenu;
class LoveMeterHandler;
class NPCProfile;

/// The profile of a match: the love meter, how much has been collected, and the gallery. From here the player can
/// unmatch, start the story over or switch to a counterpart.
///
/// While it is open, ChatController knows it, and everything in the gallery is about its NPC.
class NPCProfileMenuFull : public QELLayer {
public:
    static NPCProfileMenuFull* create(const NPCProfile& npc, GalleryTab tab, MenuOpenCause cause);

    NPCProfileMenuFull();
    ~NPCProfileMenuFull() override;
    bool init(const NPCProfile& npc, GalleryTab tab, MenuOpenCause cause);

    const NPCProfile& getNPCProfile() const { return *npc_; }

    /// Takes over a flying love-points icon, which keeps its place on screen.
    void attachLovePointsIconToAvatar(engine::Node& icon);
    /// Where that icon flies to.
    engine::Node& getStatusIcon() const { return node("loveStatusIcon"); }

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::NPCProfileMenuFull; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override;
    void onExit() override;

private:
    void unregister();
    bool isAICharacter() const;
    void keepClearOfSafeArea();
    void setAppearance(GalleryTab tab, MenuOpenCause cause);
    void placeOnlineDot();
    void addGallery(GalleryTab tab, MenuOpenCause cause);
    void updateProfileCompleted();
    void progressIdleAnimation();
    void unmatchButtonClicked();
    void resetButtonClicked();
    void switchCounterpartsButtonClicked();

    const NPCProfile* npc_ = nullptr;
    bool registered_ = false;
    engine::AutoManagedPtr<LoveMeterHandler> loveMeter_;
    engine::AutoManagedPtr<GalleryMenu> gallery_;
};
