#pragma once

#include <string>

// The end of `velmoria --help`: where the game reads its data and where it keeps the player's
// files, as resolved for this run, with the variables that move them.
std::string HelpFooter();
