#pragma once

// What a port provides for the render module, defined once per port in engine/render/<port>/ (see
// engine/platform/detail/Port.h for how a port is picked):
//
//   ImageBackend::Make, PrepareFolder    an image of what a player would see, for screenshots and
//                                        headless runs that draw; null where the port has none
//
// The display itself is the program's: it makes a RenderBackend (RenderBackend.h lists what one
// draws) and passes it to the engine, as the window does with SDL and the wasm module with its
// host; NullBackend draws nothing.

#include "engine/render/ImageBackend.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderBackend.h"
