#pragma once

// What a port provides for the input module: nothing at link time. The program makes an
// InputSource (InputSource.h lists what one reports each frame) and passes it to the engine, as
// the window does with SDL's events and the wasm module with what its host pushes; ScriptedInput
// is the one tests, bots and headless runs use.

#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"
