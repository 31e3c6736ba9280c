#pragma once

/// Who stands in sight on a staged scene: the last speaker, while a character's model is shown and reaches into the
/// window. -1 when the stage is empty, or no story runs. A narration that is about someone keeps them here.
int speakerInSight();
