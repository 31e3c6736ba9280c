#pragma once

#include <string>

#include "Base/layout/QELLayer.h"

enum class RewardType;

/// The wallet: a row for each kind of ticket in the configured order, with the free items held and, for kinds won in
/// fragments, the fragments towards the next one. It shows the state at the moment it opened.
class FanGiftsWalletMenu : public QELLayer {
public:
    static FanGiftsWalletMenu* create(const std::string& source, bool withFooter);
    bool init(const std::string& source, bool withFooter);

    void onEnter() override;
    MenuType getType() const override { return MenuType::FanGiftsWalletMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderMenuState::Wallet, HeaderRightState::ShowGems); }
    QELLayer* createContextualDebugMenu() override;

private:
    void addRows(bool withFooter);
    void fillRow(QELLayer& row, RewardType type, bool fragmented) const;

    std::string source;
};
