#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/LogCapture.h"
#include "support/GameWorld.h"

TEST(MenuScene, EveryMenuTextExistsInEveryLanguageFile) {
    const std::filesystem::path folder =
        std::filesystem::path(TILTSTREAK_SOURCE_DIR) / "Assets/Resources/Languages";
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt")
            continue;
        ++languages;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        testing_support::GameWorld game;
        game.Settings().SetString("language", name);
        engine::LogCapture log;
        game.Load(0);
        game.Frames(3);
        for (const auto& line : log.Lines()) {
            if (line.text.find("There is no key") != std::string::npos)
                ADD_FAILURE() << line.text;
        }
    }
    EXPECT_GE(languages, 2);
}
