#pragma once

/// How fine a hairstyle or an outfit is. The player sees the last two under the same name.
enum class OutfitCategory { Basic = 0, Stylish = 1, Premium = 2, Exclusive = 3 };
