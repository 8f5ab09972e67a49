#pragma once

#include <string>

#include "engine/core/Core.h"

namespace tiltstreak {

/// The character record the save file keeps: name, level, health, maximum health and gold.
class Data : public engine::Behaviour {
public:
    /// The most recently created record.
    static inline engine::Ref<Data> instance;

    std::string Name;
    int LV = 0;
    int HP = 0;
    int maxHP = 0;
    int G = 0;

    void OnCreate() override;
};

}  // namespace tiltstreak
