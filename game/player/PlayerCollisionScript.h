#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// The player's contact receiver; the hazards act on their own contacts.
class PlayerCollisionScript : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider2D& /*other*/) override {}
};

}  // namespace tiltstreak
