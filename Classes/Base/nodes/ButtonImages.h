#pragma once

#include <string_view>

#include "engine/Forward.h"

// Swapping a button's pictures. The new ones take the scale of the old normal picture, and the button keeps its size.

void setNormalImage(engine::MenuItemSprite& item, engine::Node* normal);
void setNormalAndSelectedImage(engine::MenuItemSprite& item, engine::Node* normal, engine::Node* selected);
void setNormalAndSelectedImageByName(engine::MenuItemSprite& item, std::string_view normal, std::string_view selected);

void setMenuItemImages(engine::MenuItemSprite& item, engine::Node* normal, engine::Node* selected,
                       engine::Node* disabled);
void setMenuItemImagesByName(engine::MenuItemSprite& item, std::string_view normal, std::string_view selected,
                             std::string_view disabled);
