#pragma once

#include <string_view>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The pictures that several of the show's screens draw the same way.

/// Adds a round portrait of the contestant, as wide as the holder, at the holder's middle. Does nothing for an id
/// without a character. Returns the portrait.
engine::Sprite* addContestantPortrait(engine::Node& holder, int characterId);

/// Shows a chapter's art, or the first chapter's when that file is not there, filling the window's height.
void setChapterBackground(engine::Sprite& background, std::string_view fileName);
