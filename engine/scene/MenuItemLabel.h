#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

/// A button made of a text, which swells while it is pressed and turns grey while it is disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label = nullptr, Callback callback = {});

    MenuItemLabel();
    bool init(Node* label = nullptr, Callback callback = {});

    /// The item takes the label's size.
    void setLabel(Node* label);
    Node* getLabel() const { return label_.get(); }
    void setSelectedScaleFactor(float factor) { selectedScaleFactor_ = factor; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    void zoomTo(float scale);

    AutoManagedPtr<Node> label_;
    Color3B enabledColor_;
    float restingScale_ = 1;
    float selectedScaleFactor_ = 1.2f;
};

}  // namespace engine
