/*
 * Runs the registered samples inside a test world, and one of them through the real program. A
 * sample is started by name with `StartScene`, which gives the scene index to load, and then
 * stepped frame by frame. The data folder override and `SAVE_FOLDER` are shared by the whole
 * process, so the tests that use them set them up before a world exists and reset them at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/LogCapture.h"
#include "game/persistence/SaveSystem.h"
#include "samples/SampleRegistry.h"
#include "support/GameWorld.h"
#include "support/RunBinary.h"
#include "support/TempFolder.h"

using tiltstreak::SampleRegistry;

TEST(Samples, EverySampleRunsFiveSecondsWithoutAnError) {
    const auto samples = SampleRegistry::All();
    // Guards against an empty registry, with which the loop below would check nothing.
    ASSERT_GE(samples.size(), 5u);
    // The save file sample writes to the data folder: keep it in a temp one.
    testsupport::TempFolder data;
    engine::DataFolder::SetOverride(data.String());
    // Drops a path that an earlier test may have left, so that the saves land under the override
    // just set.
    tiltstreak::SaveSystem::SAVE_FOLDER.clear();
    for (const SampleRegistry::Sample* sample : samples) {
        // The capture begins before the world is made, so errors logged while the sample is being
        // built count too.
        engine::LogCapture log;
        testing_support::GameWorld game;
        const auto index = SampleRegistry::StartScene(game.World(), 0, sample->name);
        ASSERT_TRUE(index.has_value()) << sample->name;
        game.Load(*index);
        game.Frames(300);
        EXPECT_EQ(log.ErrorCount(), 0u) << sample->name;
        EXPECT_GT(game.World().ObjectCount(), 2u) << sample->name;
    }
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Saves" / "data.txt"));
    tiltstreak::SaveSystem::SAVE_FOLDER.clear();
    engine::DataFolder::ClearOverride();
}

TEST(Samples, TheProgramStartsANamedSampleAndRefusesAnUnknownOne) {
    testsupport::TempFolder data;
    const auto [code, out] = testing_support::RunBinary(
        "--headless --sample camera-rig --frames 900 --data-dir '" + data.String() + "'", true);
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("camera cell 1"), std::string::npos) << out;
    EXPECT_NE(out.find("focus on the marker"), std::string::npos) << out;

    const auto [unknownCode, unknownOut] = testing_support::RunBinary(
        "--headless --sample nothing-here --frames 10 --data-dir '" + data.String() + "'", true);
    // An unknown name ends the program with code 2 and is repeated in the message.
    EXPECT_EQ(unknownCode, 2);
    EXPECT_NE(unknownOut.find("Unknown sample: nothing-here"), std::string::npos) << unknownOut;
}

TEST(Samples, TheSaveFileSampleStopsAtTheLargestNumbers) {
    testsupport::TempFolder data;
    std::filesystem::create_directories(data.Path() / "Saves");
    // LV and HP start at the largest int, maxHP one below it and G 47 below it. After the saves
    // all four must read 2147483647: a sum that wrapped round would show up as a negative number.
    std::ofstream(data.Path() / "Saves" / "data.txt")
        << R"({"Name":"Max","LV":2147483647,"HP":2147483647,"maxHP":2147483646,"G":2147483600})";
    engine::DataFolder::SetOverride(data.String());
    tiltstreak::SaveSystem::SAVE_FOLDER.clear();
    {
        testing_support::GameWorld game;
        const auto index = SampleRegistry::StartScene(game.World(), 0, "save-file");
        ASSERT_TRUE(index.has_value());
        game.Load(*index);
        // Two saves, two seconds apart.
        game.Frames(300);
    }
    // Read after the block above has ended, when the world is gone and the file is no longer being
    // written.
    std::ifstream saved(data.Path() / "Saves" / "data.txt");
    const std::string text{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text,
              R"({"Name":"Max","LV":2147483647,"HP":2147483647,"maxHP":2147483647,"G":2147483647})");
    tiltstreak::SaveSystem::SAVE_FOLDER.clear();
    engine::DataFolder::ClearOverride();
}
