#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

/// The back of the player's profile card: the name, the favourite quote and the profile picture, as others see them.
class PlayerProfileInfoCard : public QELLayer {
public:
    using OnFlip = std::function<void(engine::Node& pressed)>;

    static PlayerProfileInfoCard* create(engine::Size size, OnFlip onFlip);
    bool init(engine::Size size, OnFlip onFlip);

    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Keep; }

    /// Shows the player's stored name, quote and picture.
    void reload();
};
