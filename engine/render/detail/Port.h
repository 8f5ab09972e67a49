#pragma once

// What a port provides for the render module, defined once per port in engine/render/<port>/ (see
// engine/platform/detail/Port.h for how a port is picked):
//
//   Display::Open                        the screen the player sees, with its drawing
//                                        (Display.h and RenderBackend.h list what one does);
//                                        null where the port has none (runs headless only)
//   ImageBackend::Make, PrepareFolder    an image of what a player would see, for screenshots and
//                                        headless runs that draw; null where the port has none
//
// NullBackend, which draws nothing, is the engine's own and serves every port.

#include "engine/render/Display.h"
#include "engine/render/ImageBackend.h"
#include "engine/render/NullBackend.h"
