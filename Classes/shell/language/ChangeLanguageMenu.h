#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"

class LanguageProfile;

/// Lets the player pick the game's language from its flags. Confirming another language reloads the game in it.
class ChangeLanguageMenu : public QELLayer {
public:
    static ChangeLanguageMenu* create();
    bool init();

    /// How many flags each row holds, from the top. The rows are as even as can be, and the longer lie outermost.
    static std::vector<int> flagsPerRow(int flagCount);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::ChangeLanguageMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void backButtonPressedHandler() override { removeFromParent(); }
    void onExit() override;

private:
    void setFlags();
    engine::MenuItem& createLanguageFlag(const LanguageProfile& language);
    void setSizeAndPositions();
    void languageClicked(engine::MenuItem& flag) { changeSelectedItem(flag); }
    void changeSelectedItem(engine::MenuItem& flag);
    void confirmButtonClicked();

    engine::MenuItem* selectedFlag_ = nullptr;
    engine::Size cellSize_;
};
