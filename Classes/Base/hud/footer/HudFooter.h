#pragma once

#include "engine/scene/Node.h"

class MainLayer;
class MainMenuFooter;

/// Holds the main footer, and takes it away while a story is read.
class HudFooter : public engine::Node {
public:
    static HudFooter& get();
    static HudFooter* create(const MainLayer& mainLayer);
    bool init(const MainLayer& mainLayer);

    MainMenuFooter& getMainMenuFooter() const { return *footer_; }
    /// A hidden footer takes no touches.
    void setVisible(bool visible) override;
    void setupForReadingDisplay();
    void setupForMainDisplay();

private:
    MainMenuFooter* footer_ = nullptr;
};
