#pragma once

#include <map>
#include <vector>

#include "Base/layout/QELLayer.h"

class ScrollList;
struct DatingExperiencePostcardParameters;

/// Every experience's postcards, in a scrolling list of one cell per experience. A postcard not won yet is blurred; a
/// tap opens one in the viewer. Each experience's gift pays its gems once all its postcards are won: it wiggles while
/// it waits, is grey while postcards are missing, and gives way to a collected mark.
///
/// The list is built once and does not follow what is won while it is open.
class DatingExperiencePostcardGalleryMenu : public QELLayer {
public:
    static DatingExperiencePostcardGalleryMenu* create();
    bool init();

    void scrollToExperience(int experienceId);
    /// Only while the experience's gift waits: scrolls to it and pays, the gift flying from `source`.
    void scrollToExperienceAndCollectReward(int experienceId, engine::Node& source);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::DatingExperiencePostcardGalleryMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::DatingExperiences, HeaderRightState::HideResources); }
    void onEnter() override;

private:
    struct PhotoCell {
        engine::Node* cell;
        int experienceId;
        int photoIndex;
        engine::Node* tapToView;
        engine::ParticleSystem* sparkles;
    };
    struct WaitingGift {
        engine::Node* icon;
        engine::Node* placeholder;
        engine::Node* collectedMark;
    };

    // Building
    void addPostcards();
    float addExperienceCell(int experienceId, float y, int columns, float pitch);
    void setDynamicName(int experienceId, float room);
    void setRewardIcon(int experienceId);
    void setThumbnailAndDownloadAssetsIfNeeded(engine::Node& cell, int experienceId,
                                               const DatingExperiencePostcardParameters& postcard);
    void addThumbnail(engine::Node& cell, int experienceId, const DatingExperiencePostcardParameters& postcard);

    // Touches
    void onListTapped(const engine::Touch& touch);
    void hideTapToView(PhotoCell& photo);
    void lookbookClicked();

    // The reward
    void collectReward(int experienceId, engine::Node& source, bool fromCard);

    ScrollList* list_ = nullptr;
    std::map<int, engine::Node*> experienceCells_;
    std::vector<PhotoCell> photoCells_;
    std::map<int, WaitingGift> waitingGifts_;
};
