/*
 * Runs the real menu scene in a GameWorld and checks what loading it leaves behind: the log lines
 * for each language file, then the moment shop pictures and the click sound come into being. The
 * second test depends on process-wide state, so its steps only work in the order written, and it
 * skips itself if that state is already used up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/LogCapture.h"
#include "game/content/SoundDesigns.h"
#include "game/scenes/tables/ShopItems.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

TEST(MenuScene, EveryMenuTextExistsInEveryLanguageFile) {
    const std::filesystem::path folder =
        std::filesystem::path(TILTSTREAK_SOURCE_DIR) / "Assets/Resources/Languages";
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt")
            continue;
        ++languages;
        // The file name without its extension is the value stored as the language, so a new .txt
        // file is covered without touching this test.
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        testing_support::GameWorld game;
        game.Settings().SetString("language", name);
        // Capturing has to begin before Load, or complaints logged while the scene starts would be
        // missed.
        engine::LogCapture log;
        game.Load(0);
        game.Frames(3);
        for (const auto& line : log.Lines()) {
            if (line.text.find("There is no key") != std::string::npos)
                ADD_FAILURE() << line.text;
        }
    }
    // Without this, an empty folder would pass with nothing checked.
    EXPECT_GE(languages, 2);
}

TEST(MenuScene, ShopPicturesAreDrawnWhenTheShopFirstShowsThemAndSoundsWhenFirstPlayed) {
    // The catalogue and the sounds are shared by the whole process.
    const tiltstreak::ShopCatalogue& shop = tiltstreak::ShopItems();
    if (shop.colors[0]->image.IsDrawn() || tiltstreak::SoundDesigns::Click().IsMade())
        GTEST_SKIP() << "an earlier test in this process opened the shop or clicked";
    {
        // Sounds are made when first played; a renderer that shows nothing never needs the
        // pictures drawn.
        testing_support::GameWorld unseen;
        unseen.Load(0);
        unseen.RunSeconds(1.0f);
        EXPECT_FALSE(tiltstreak::SoundDesigns::Click().IsMade());
        menutest::OpenPage(unseen, "ShopButton");
        EXPECT_TRUE(tiltstreak::SoundDesigns::Click().IsMade());
        for (const tiltstreak::ItemRef& item : shop.colors)
            EXPECT_FALSE(item->image.IsDrawn()) << item->name;
    }
    tiltstreak::GameEngineDef drawn;
    drawn.video = tiltstreak::GameEngineDef::Video::Software;
    testing_support::GameWorld game(drawn);
    game.Load(0);
    game.RunSeconds(1.0f);
    // Nothing may be drawn yet, although this world renders and its menu has already run for a
    // second.
    for (const auto* group : {&shop.colors, &shop.faces, &shop.stylings}) {
        for (const tiltstreak::ItemRef& item : *group)
            EXPECT_FALSE(item->image.IsDrawn()) << item->name;
    }
    menutest::OpenPage(game, "ShopButton");
    for (const tiltstreak::ItemRef& item : shop.colors)
        EXPECT_TRUE(item->image.IsDrawn()) << item->name;
}
