#pragma once

#include "story/engine/profiles/StoryInstructionProfile.h"

/// One message of a text thread.
class StoryInstructionProfileDialogueLineTexting : public StoryInstructionProfile {};
