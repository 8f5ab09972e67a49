#pragma once

#include <iostream>
#include <string>
#include <vector>

/// The developer tool `tiltstreak settings get|set|delete KEY [int|float|string VALUE]`, acting on
/// the store in the data folder. `args` are the words after "settings"; `--data-dir DIR` may stand
/// anywhere among them. Returns the exit code: 0 done, 1 key absent or store read-only, 2 bad
/// arguments.
int RunSettingsTool(const std::vector<std::string>& args, std::ostream& out = std::cout,
                    std::ostream& err = std::cerr);
