#pragma once

#include "Base/layout/QELLayer.h"

struct DatingShowConversationParameters;

/// One chapter in the replay menu: its number and, once the player has entered it, its art, its teaser and a replay
/// button; a chapter not yet entered shows as locked.
class DatingShowReplayCard : public QELLayer {
public:
    static DatingShowReplayCard* create(int chapterIndex, const DatingShowConversationParameters& chapter);
    bool init(int chapterIndex, const DatingShowConversationParameters& chapter);

    Handler getHandleForSelector(std::string_view name) override;

private:
    void setAppearance(const DatingShowConversationParameters& chapter);
    void onReplayClicked();

    int chapterIndex_ = 0;
};
