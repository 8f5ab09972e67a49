#pragma once

#include <string_view>

#include "app/Options.h"

namespace tiltstreak {

/// `tiltstreak replay FILE|LINK`: plays the replay in `bytesOrLink` (a file's bytes or a link's
/// text) headless, prints the run's summary line and whether the score it claims is the one it
/// plays to. 0 when it is, 1 when it is not, 2 for a replay that cannot be played (one line says
/// why). The run writes to whatever store is current: the caller gives it a scratch one.
int CheckReplay(std::string_view bytesOrLink, const Options& base);

}  // namespace tiltstreak
