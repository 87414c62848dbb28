#pragma once

#include "platform/scene/Template.h"

// The main camera of a game screen, fitted to the screen's shape by s_Camera, with the
// location's tabletop that fills whatever the screen shows beyond the 19.2 x 10.8 table: a rim just
// around the table for screens near its shape, the sideRect pieces left and right of it for
// wider screens and the verticalRect pieces above and below it for taller ones.
// iLocation (0..6) chooses the tabletop's material.
platform::Template MakeCameraTemplate(int iLocation = 0);
