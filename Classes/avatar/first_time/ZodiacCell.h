#pragma once

#include <functional>

#include "engine/Forward.h"

class ZodiacProfile;

/// A zodiac sign's button of "ZodiacCell.plist": its big icon over its name, tagged with the sign's id. It is moved
/// into `menu`, where the caller places it.
engine::MenuItem& addZodiacCell(const ZodiacProfile& sign, engine::Menu& menu,
                                std::function<void(engine::MenuItem* cell)> onTap);
