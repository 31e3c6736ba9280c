#pragma once

#include "Base/layout/QELLayer.h"

/// The header's centre for a screen that only needs a title picture.
class SpriteTitleHeader : public QELLayer {
public:
    static SpriteTitleHeader* create(std::string_view pictureFile, engine::Size size);
    bool init(std::string_view pictureFile, engine::Size size);

    bool onTouchBegan(const engine::Touch& touch) override;
};
