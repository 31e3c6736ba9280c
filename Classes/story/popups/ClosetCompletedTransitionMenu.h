#pragma once

#include <optional>

#include "Base/layout/QELLayer.h"

enum class InterstitialPlacement;

/// Leads from a closet into a date: the couple slides in, dressed up, and parts again to reveal the place.
class ClosetCompletedTransitionMenu : public QELLayer {
public:
    /// `onFinished` runs when the screen has closed, after any interstitial.
    bool init(int conversationId, Callback onFinished);

    MenuType getType() const override { return MenuType::ClosetCompletedTransitionMenu; }
    void onEnter() override;
    void exitMenu() override;

protected:
    /// Fills "playerModelNode" and "NPCModelNode".
    virtual void createModels() = 0;
    virtual void closeClosetMenu() = 0;
    virtual std::optional<InterstitialPlacement> getInterstitialPlacement() const = 0;

private:
    void createConversationBackground(int conversationId);
    /// On a short screen the models would reach up over the title: they shrink, standing where they stood.
    void fitModelsUnderTitle();
    /// Where the node waits before it slides in, and where it goes back to.
    float getOutsideX(std::string_view name) const;
    void animateEnter();
    void animateExit();
    void showInterstitials(Callback next);

    Callback onFinished_;
};
