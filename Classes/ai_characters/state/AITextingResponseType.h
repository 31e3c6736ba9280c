#pragma once

/// How the player answers an AI character: by picking one of the offered answers, or by typing freely.
enum class AITextingResponseType { Choice = 0, Typing = 1 };
