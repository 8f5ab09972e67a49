#pragma once

namespace tiltstreak {

/// The program's entry: the game in a window, the headless runner or a developer tool.
int RunProgram(int argc, char** argv);

}  // namespace tiltstreak

using tiltstreak::RunProgram;
