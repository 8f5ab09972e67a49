#pragma once

#include "engine/core/Event.h"

namespace tiltstreak {

/// An event without arguments whose listeners the scene binds (a writer's AfterEvent).
class MyEvent : public engine::Event {};

}  // namespace tiltstreak
