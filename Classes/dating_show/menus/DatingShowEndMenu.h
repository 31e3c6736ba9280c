#pragma once

#include <optional>

#include "Base/layout/QELLayer.h"

/// The outcome of the show, over its last ordinary chapter or its bonus date. With a final choice and the bonus date
/// opened: the soulmate, and the way to the bonus date. With a final choice alone: the failed date, and the replays.
/// Without one: the show is finished.
class DatingShowEndMenu : public QELLayer {
public:
    static DatingShowEndMenu* create(bool bonusUnlocked, std::optional<int> finalChoice);
    bool init(bool bonusUnlocked, std::optional<int> finalChoice);

    MenuType getType() const override { return MenuType::DatingShowEndMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    Handler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    void exitMenu() override;

private:
    void setAppearance(bool bonusUnlocked, std::optional<int> finalChoice);
    void setNPCNode(int characterId);
    void bonusDateClicked();
    void replayChapterClicked();
    void replayShowClicked();
};
