#pragma once

/// The parts that an avatar is made of. The numbers are saved.
enum class ChangeAvatarType { Skin = 0, Hairstyle = 1, Outfit = 2, Background = 3 };
