#pragma once

// What a port provides for the input module, defined once per port in engine/input/<port>/ (see
// engine/platform/detail/Port.h for how a port is picked):
//
//   DeviceInput::Open    the input of the device the player holds, read with the port's
//                        Display (DeviceInput.h and InputSource.h list what one reports); null
//                        where the port has none
//
// ScriptedInput, which tests, bots and headless runs steer, is the engine's own and serves every
// port.

#include "engine/input/DeviceInput.h"
#include "engine/input/ScriptedInput.h"
