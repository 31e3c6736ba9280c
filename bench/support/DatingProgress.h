#pragma once

namespace bench {

/// A long-time player's saved progress in that many dating shows and dating experiences that have ended, each as far
/// as a player gets in the sample's: every chapter of the show played, with its notes, love points, eliminations and
/// looks, and both chapters of the experience, with a postcard and a bought choice from each. The running show and
/// experience are left as they are. Call it when the game state is there.
void addEndedDatingProgress(int count, double now);

}  // namespace bench
