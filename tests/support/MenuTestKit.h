#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "support/GameWorld.h"

namespace menutest {

/// The component T on the active object named `name`; fails the test when there is none.
template <class T>
T& Find(testing_support::GameWorld& game, const std::string& name) {
    engine::SceneObject* object = game.World().Find(name);
    EXPECT_NE(object, nullptr) << name;
    T* component = object != nullptr ? object->Get<T>() : nullptr;
    EXPECT_NE(component, nullptr) << name;
    return *component;
}

/// T on the first object named `name` under `parent` (depth first).
template <class T>
T* FindUnder(engine::SceneObject& parent, const std::string& name) {
    for (engine::SceneObject* child : parent.Children()) {
        if (child->Name() == name)
            return child->Get<T>();
        if (T* found = FindUnder<T>(*child, name))
            return found;
    }
    return nullptr;
}

/// Whether the catalogue's voice of `name` is sounding.
inline bool SoundPlaying(const std::string& name) {
    auto& audio = GameArchitecture::AudioManager::Instance;
    if (!audio)
        return false;
    for (const auto& sound : audio->sounds) {
        if (sound.name == name)
            return sound.source && sound.source->IsPlaying();
    }
    return false;
}

/// Silences every sound effect, so a later SoundPlaying tells of a new play.
inline void StopSounds() {
    auto& audio = GameArchitecture::AudioManager::Instance;
    if (!audio)
        return;
    for (const auto& sound : audio->sounds) {
        if (sound.source)
            sound.source->Stop();
    }
}

/// Clicks the button on the object named `name`, or below it, as a press would (only when a
/// player could press it).
inline bool Click(testing_support::GameWorld& game, const std::string& name) {
    engine::SceneObject* object = game.World().Find(name);
    EXPECT_NE(object, nullptr) << name;
    engine::Button* button = object ? object->GetInChildren<engine::Button>() : nullptr;
    EXPECT_NE(button, nullptr) << name;
    return button != nullptr && button->Click();
}

/// Opens a menu page through its button and waits for the page to rise.
inline void OpenPage(testing_support::GameWorld& game, const std::string& buttonName) {
    ASSERT_TRUE(Click(game, buttonName)) << buttonName;
    game.RunSeconds(1.0f);
}

}  // namespace menutest
