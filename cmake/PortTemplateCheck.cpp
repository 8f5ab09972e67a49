// The template port's link check: the engine's core with the stub port and nothing else. That it
// links is the check (every backend point has a definition); the display and the device input,
// which only a program opens, are opened here so that their points are linked too. The stub has
// neither, as it says.
#include <string>

#include "engine/input/DeviceInput.h"
#include "engine/render/Display.h"

int main() {
    std::string error;
    const bool noDisplay = engine::Display::Open({}, error) == nullptr;
    const bool noInput = engine::DeviceInput::Open({}) == nullptr;
    return noDisplay && noInput ? 0 : 1;
}
