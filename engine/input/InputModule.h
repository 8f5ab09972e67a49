#pragma once

// Umbrella header of the input module.
#include "engine/input/Input.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Tilt.h"
