#pragma once

#include <array>
#include <string>
#include <vector>

#include "Base/layout/QELLayer.h"

struct DatingExperiencePostcardParameters;

/// Shows the postcards of one experience one at a time, swiped left and right. A postcard not won yet is blurred, with
/// a line of its milestones, filled for those reached, and the chapter that awards it. Showing a won postcard marks it
/// as seen. A tap outside the picture closes the popup.
///
/// Three picture nodes form a ring: swiping turns it, and redraws the node that comes into view.
class DatingExperienceOpenPhotoMenu : public QELLayer {
public:
    static DatingExperienceOpenPhotoMenu* create(int experienceId, int photoIndex);
    bool init(int experienceId, int photoIndex);

    MenuType getType() const override { return MenuType::DatingExperienceOpenPhotoMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void onEnter() override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    static constexpr int kRing = 3;
    struct Spot {
        engine::Vec2 position;
        float scale = 1;
    };
    /// What the layout gave each node, which redrawing must start from.
    struct Layout {
        std::string chapterText;
        float milestonesWidth = 0;
    };

    void setAppearanceForNode(int ring, int photoIndex);
    void createMilestoneGraphNode(int ring, const DatingExperiencePostcardParameters& postcard, int conversationIndex);
    void onPostcardViewed();
    void swipe(int step);
    int left() const { return (middle_ + 2) % kRing; }
    int right() const { return (middle_ + 1) % kRing; }

    int experienceId_ = 0;
    int photoIndex_ = 0;
    int postcardCount_ = 0;
    int middle_ = 1;
    std::array<Spot, kRing> spots_;
    std::array<Layout, kRing> layouts_;
    /// The milestone marks drawn on each node, removed before it is drawn again.
    std::array<std::vector<engine::Node*>, kRing> marks_;
    bool dragged_ = false;
};
