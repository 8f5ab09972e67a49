#pragma once

#include <iostream>
#include <string>
#include <vector>

/// The developer tool `tiltstreak lang list|add|delete|use NAME`, acting on the language files in
/// Assets/Resources/Languages under the working directory (the source tree) and, for `use`, on
/// the "language" entry of the data folder's store. `args` are the words after "lang";
/// `--data-dir DIR` may stand anywhere among them. A name with a path separator or ".." is
/// refused. Returns the exit code: 0 done, 1 nothing to do (exists already, no such language,
/// no language folder), 2 bad arguments.
int RunLangTool(const std::vector<std::string>& args, std::ostream& out = std::cout,
                std::ostream& err = std::cerr);
