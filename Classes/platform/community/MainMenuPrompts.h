#pragma once

/// True when a prompt of its own may open over the main menu: the game scene is there, no story is loading, being read
/// or just ended, and no fan-gifts game is running. The follow prompts and the playable ads both wait for this.
bool canPromptOverMainMenu();
