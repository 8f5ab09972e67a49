/*
 * Publishes each newly created record as the shared `instance`, replacing an earlier one.
 */
#include "game/persistence/Data.h"

namespace tiltstreak {

void Data::OnCreate() {
    instance = this;
}

}  // namespace tiltstreak
