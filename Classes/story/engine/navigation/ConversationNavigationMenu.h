#pragma once

#include "Base/layout/QELLayer.h"

class ConversationNavigationController;

/// The buttons with which a reader goes back, or skips ahead, in the running conversation.
class ConversationNavigationMenu : public QELLayer {
public:
    static ConversationNavigationMenu* create(ConversationNavigationController& navigation);
    bool init(ConversationNavigationController& navigation);

    Handler getHandleForSelector(std::string_view name) override;

private:
    void refresh();
    void back();
    void backToChoice();
    void fastForwardToChoice();
    void skip();

    ConversationNavigationController* navigation_ = nullptr;
};
