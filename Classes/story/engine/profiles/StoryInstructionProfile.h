#pragma once

#include "engine/core/Ref.h"

/// One instruction as the story file gives it. Each kind of instruction has a subclass.
class StoryInstructionProfile : public engine::Ref {};
