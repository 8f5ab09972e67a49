/*
 * Keeps the first instance and destroys the object of a later one.
 */
#include "game/audio/SoundManager.h"

namespace tiltstreak {

void SoundManager::OnCreate() {
    if (!instance)
        instance = this;
    else if (instance.get() != this)
        engine::Destroy(Object());
}

}  // namespace tiltstreak
