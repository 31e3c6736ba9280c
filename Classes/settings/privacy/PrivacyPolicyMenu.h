#pragma once

#include <string>

#include "Base/layout/QELLayer.h"

/// The privacy policy and the terms, as a scrolling text with links. A new player must confirm it; from the settings it
/// is an ordinary popup.
class PrivacyPolicyMenu : public QELLayer {
public:
    static PrivacyPolicyMenu* create(bool firstTime, Callback onAccepted = {});
    bool init(bool firstTime, Callback onAccepted);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::PrivacyPolicyMenu; }
    ReturnButtonType getReturnButtonType() const override;
    void setHeaderState() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void setPolicyText();
    engine::Node& createSection(const engine::ValueMap& section, bool isFirst);
    engine::Label& addText(engine::Node& section, std::string_view templateName, std::string text) const;
    void setScrollableLayer();

    void okButtonClicked(engine::MenuItem& button);
    void linkClicked(engine::MenuItem& link);

    bool firstTime_ = false;
    Callback onAccepted_;
};
