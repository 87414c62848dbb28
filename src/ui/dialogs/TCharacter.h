#pragma once

// The four characters of the story, numbered as the extras' character gallery numbers them.
enum class TCharacter { Mira = 0, Tobias = 1, Lumo = 2, Weaver = 3 };
