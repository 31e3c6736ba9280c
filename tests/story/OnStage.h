#pragma once

class PlayerLook;

/// Who stands in sight on a staged scene: the last speaker, while a character's model is shown and reaches into the
/// window. -1 when the stage is empty, or no story runs. A narration that is about someone keeps them here.
int speakerInSight();

/// What the character of that id wears on the stage in sight, or null while they are not in sight.
const PlayerLook* lookInSight(int characterId);
