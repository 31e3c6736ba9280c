#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

class GenericLivePopupProfile;

/// An announcement on screen: the record's picture, a speech bubble over it and one button, which closes the popup
/// and then opens the record's link or menu. Any other way out only closes it. The pictures come with the record's
/// download, named by its id; a missing one is left out.
class GenericLivePopup : public QELLayer {
public:
    /// `onShown` runs once, when the popup enters the screen. The profile must outlive the popup: the table owns it.
    static GenericLivePopup* create(const GenericLivePopupProfile& profile, std::function<void()> onShown);
    bool init(const GenericLivePopupProfile& profile, std::function<void()> onShown);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::GenericLivePopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void onEnter() override;
    float animatePopupDisappear() override;

private:
    void setAppearance();
    /// Null when the download lacks the picture.
    engine::Sprite* createPicture(std::string_view suffix) const;
    void confirmClicked();

    const GenericLivePopupProfile* profile_ = nullptr;
    std::function<void()> shownCallback_;
};
