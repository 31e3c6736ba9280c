#pragma once

#include "store/purchase/InAppMenuHandler.h"

class BasicGemsOfferProfile;

/// Sells the show's package, with the time left in the show. With the next chapter it also offers to open that
/// locked chapter for gems; buying either runs the continuation, closing it runs the close callback.
class DatingShowOfferPopup : public InAppMenuHandler {
public:
    static DatingShowOfferPopup* create(bool withNextChapter, Callback onContinue);
    bool init(bool withNextChapter, Callback onContinue);

    /// Runs when the popup closes without anything bought that continues.
    Callback closeCallback;

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::DatingShowOfferPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override;
    void onEnter() override;
    void onExit() override;
    void exitMenu() override;

protected:
    void addObservers() override;
    void onPurchaseSuccess() override;
    void onPurchaseFailed() override;

private:
    void setAppearance(bool withNextChapter);
    void buyNextChapter();
    void closeAndContinue();
    void onChapterUnlocked();
    void onShopExited();

    const BasicGemsOfferProfile* package_ = nullptr;
    Callback onContinue_;
};
