#pragma once

#include <string>

namespace engine {

/// Hands a text on for the player to share: the clipboard on the desktop, the host page's share
/// sheet or clipboard in the portable build.
class Sharing {
public:
    /// True when the text was handed on; false, with a log line, when nothing took it.
    static bool Share(const std::string& text);
};

}  // namespace engine
