#pragma once

/// What a closet or a story instruction changes.
enum class ChangeLookType { Hairstyle = 0, Outfit = 1, Background = 2 };
