/*
 * Plays launch patterns in a loop and picks what to launch and from where. LaunchMachine draws a
 * pattern, RunSample walks its letters and then starts LaunchMachine again, until the player is
 * found dead. RandomLaunch makes a weighted draw over the objects and either drops a blaster on
 * the field or arms a launcher and fires it. The launchers are gathered from the direct children
 * in OnCreate, so children added later are not used.
 */
#include "game/hazards/LauncherManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "game/gameplay/Game.h"
#include "game/hazards/Launcher.h"

namespace tiltstreak {

void LauncherManager::OnCreate() {
    for (engine::SceneObject* child : Object().Children()) {
        if (auto* launcher = child->Get<Launcher>())
            launchers.emplace_back(launcher);
    }
    samplesDict["b"] = 0.4f;
    samplesDict["c"] = 0.3f;
    samplesDict["d"] = 0.2f;
    samplesDict["e"] = 0.1f;
}

void LauncherManager::OnFrame() {
    // Space moves the tutorial's boxes on; it must not also launch at the new player.
    const bool tutorialShowing = Game::Instance && Game::Instance->TutorialShowing();
    if (engine::Input::GetKeyDown(engine::Key::Space) && !tutorialShowing)
        RandomLaunch();
}

engine::Routine LauncherManager::LaunchMachine() {
    // Tested only between patterns, so one that is under way when the player dies still plays to
    // its end.
    if (Game::Instance && Game::Instance->isDead)
        co_return;
    // With no patterns nothing starts the loop again, and it ends here.
    if (!samples.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(samples.size()));
        StartRoutine(RunSample(samples[static_cast<size_t>(index)]));
    }
    co_await engine::NextFrame();
}

// The string is taken by value so that it lives on in the coroutine across the pauses. For "aba"
// it launches, waits 0.4 s, launches again and rests 2 s before the next pattern.
engine::Routine LauncherManager::RunSample(std::string sample) {
    for (char letter : sample) {
        if (letter == 'a') {
            RandomLaunch();
            continue;
        }
        // Letters without a pause are skipped.
        const auto pause = samplesDict.find(std::string(1, letter));
        if (pause != samplesDict.end())
            co_await engine::Seconds(pause->second);
    }
    co_await engine::Seconds(2.0f);
    StartRoutine(LaunchMachine());
}

void LauncherManager::RandomLaunch() {
    // An entry gets one ticket per point of probability: weights 3 and 1 make the tickets 0, 0, 0,
    // 1, so the first entry holds three of the four.
    std::vector<size_t> tickets;
    for (size_t i = 0; i < objects.size(); ++i) {
        for (int t = 0; t < objects[i].probability; ++t)
            tickets.push_back(i);
    }
    if (tickets.empty())
        return;
    const LaunchObject& entry = objects[tickets[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(tickets.size())))]];
    // A blaster needs no launcher, so this comes before the test for an empty launcher list and
    // leaves previousIndex alone.
    if (entry.name == "Blaster") {
        CreateBlaster(entry);
        return;
    }
    if (launchers.empty())
        return;
    // Drawn again while it equals the last launcher used, so with several launchers none fires
    // twice in a row; a previousIndex of -1 turns that check off.
    int index = GetRandomLauncher();
    // With a single launcher there is nothing else to draw: it fires every time.
    while (launchers.size() > 1 && previousIndex != -1 && index == previousIndex)
        index = GetRandomLauncher();
    previousIndex = index;
    Launcher* launcher = launchers[static_cast<size_t>(index)].get();
    if (launcher == nullptr)
        return;
    launcher->launchObject = entry.obj;
    launcher->Launch();
}

void LauncherManager::CreateBlaster(const LaunchObject& blasterObject) {
    const int x = engine::Random::Range(-3, 3);
    const int y = engine::Random::Range(-3, 3);
    const int angle = engine::Random::Range(0, 360);
    if (!blasterObject.obj.IsValid())
        return;
    engine::Instantiate(blasterObject.obj, {static_cast<float>(x), static_cast<float>(y), 0.0f},
                        engine::Quaternion::AboutZ(static_cast<float>(angle)));
}

int LauncherManager::GetRandomLauncher() const {
    return engine::Random::Range(0, static_cast<int>(launchers.size()));
}

}  // namespace tiltstreak
