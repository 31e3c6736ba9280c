/*
 * Numbers the two genders from 1, so 0 is neither.
 */
#pragma once

enum class CharacterGender { Male = 1, Female = 2 };
