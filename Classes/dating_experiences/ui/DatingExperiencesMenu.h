#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Base/layout/QELLayer.h"

class DatingExperienceCard;

/// The experiences' sub-tab of the stories screen: a carousel of one card per experience, swiped one at a time, with
/// page dots, the time left until the feature ends, the postcards collected and the way to their gallery.
///
/// The cards are built once, queue by queue, and afterwards only redrawn when the controller posts that something
/// changed.
class DatingExperiencesMenu : public QELLayer {
public:
    static DatingExperiencesMenu* create();
    bool init();

    /// Null without experiences.
    DatingExperienceCard* getFirstExperienceCard() const;

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::DatingExperiencesMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void infoButtonClicked();
    void postcardGalleryButtonClicked();
    void setAppearance();
    void addExperienceCards();
    void hideSpareDots();
    void setScaleAndPositions();
    void spreadSpareHeight();
    float cardScale(float x) const;
    void updateGalleryNotificator();
    void observeExperiences();
    DatingExperienceCard* findCard(int experienceId) const;
    /// -1 to the previous card, +1 to the next, 0 back to the focused one.
    void swipe(int direction);
    void setDotActive(int index, bool active);
    int focusedIndex() const;

    /// In the order of the carousel. An id occurs once.
    std::vector<std::pair<int, DatingExperienceCard*>> cards_;
    float baseScale_ = 1;
    std::optional<int> focusedCardId_;
    int dotIndex_ = 0;
    bool moved_ = false;
};
