#pragma once

#include <string>

#include "Base/layout/QELLayer.h"
#include "Base/localization/LocalizedText.h"

/// The game's one confirm-or-cancel dialog: a title, a description and up to two buttons.
///
/// An empty title is hidden, and an empty cancel text leaves one centred button. A touch beside the dialog cancels it,
/// or confirms it when there is nothing to cancel. Each callback runs at most once, after the exit has started:
/// `closedCallback` first, then the button's. The creator sets the public members before showing the popup.
class BaseGenericPopup : public QELLayer {
public:
    virtual bool init(LocalizedText titleText, LocalizedText descriptionText, LocalizedText confirm, Callback onConfirm,
                      LocalizedText cancel, Callback onCancel);

    /// Shows the confirm text as a gem price, and the player's balance in the header.
    void showPrice();
    void swapButtons();
    void hideTitleNode(bool keep);
    void setType(MenuType type) { type_ = type; }

    virtual void confirmButtonClicked();
    void cancelButtonClicked();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return type_; }
    ReturnButtonType getReturnButtonType() const override;
    void setHeaderState() override;
    void exitMenu() override;
    void backButtonPressedHandler() override;
    float animatePopupDisappear() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

    Callback shownCallback;
    Callback closedCallback;  ///< Runs however the popup is closed.
    Callback confirmCallback;
    Callback cancelCallback;
    bool ignoreOutsideTouch = false;
    bool showExitButton = true;      ///< In the header.
    bool outsideTouchExits = false;  ///< A touch beside the dialog closes it without choosing.
    bool implodeOnDisappear = true;
    bool cancelOnExit = false;  ///< Closing without a button counts as cancelling.

protected:
    virtual std::string getPlistName() const = 0;
    /// Loads the layout and leaves its texts and buttons as they are drawn.
    bool initLayout();
    virtual void setSizesAndPositions();
    virtual void setText();
    virtual void animateAppear();
    void setButtons();
    /// The description's room is as tall as the layout allows; a shorter text takes only its lines, and the card closes
    /// up around it, by half the spare room above the text and half below, keeping `margin` design points of it on
    /// each side. A longer text makes the card taller instead, up to nearly the screen's height,
    /// before its words shrink. Call it once the text is set.
    void fitCardToDescription(float margin = 0);
    /// Takes the room of a hidden title out of the card.
    void closeUpAroundHiddenTitle();

    LocalizedText title_;
    LocalizedText description_;
    LocalizedText confirmText_;
    LocalizedText cancelText_;

private:
    void answerWith(Callback& choice);
    void growCardFor(engine::Label& label, float extra);

    MenuType type_ = MenuType::GenericPopup;
    bool priceShown_ = false;
};
