#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "devtools/Bots.h"
#include "engine/platform/LogCapture.h"
#include "game/core/GameManager.h"
#include "support/GameWorld.h"

using engine::LogCapture;
using engine::Settings;

namespace {

// One spoiled entry of the store: what a crash, an old version or a curious player left behind.
struct Spoiled {
    const char* key;
    std::function<void(Settings&, const char* key)> write;
    // The game's rules leave this outcome open: the game uses the default and says so once.
    bool reported = false;
};

auto Int(int value) {
    return [value](Settings& s, const char* key) { s.SetInt(key, value); };
}
auto Text(std::string value) {
    return [value](Settings& s, const char* key) { s.SetString(key, value); };
}
auto Float(float value) {
    return [value](Settings& s, const char* key) { s.SetFloat(key, value); };
}

const std::string garbage = "\xff\xfe<b><color=#GG>\x01\x02 \xc3(" + std::string(3000, '#');

std::vector<Spoiled> Cases() {
    std::vector<Spoiled> cases;
    // Every integer key holding text, a float, a huge or a negative number. Only a negative
    // balance is a value the game's rules have no answer for; the other numbers are used as read.
    for (const char* key : {"gCoin", "highScore", "DieStreak", "playbutton", "audio", "music",
                            "language_index", "coin50", "Wink"}) {
        // The high score and the death count are read at a death only, which these few seconds
        // of play do not reach; the rest are read as the scenes start.
        const bool read = std::string(key) != "highScore" && std::string(key) != "DieStreak";
        cases.push_back({key, Text("12"), read});
        cases.push_back({key, Float(3.5f), read});
        cases.push_back({key, Int(INT_MAX)});
        cases.push_back({key, Int(-7), std::string(key) == "gCoin"});
    }
    // Every text key holding a number, nothing, or garbage. Garbage is no colour and names no
    // item; for the language and the gift timer the rules say what it does.
    for (const char* key :
         {"theme", "language", "LastTimeClicked", "PlayerColor", "PlayerFace", "PlayerStyling"}) {
        const std::string name = key;
        cases.push_back({key, Int(5), true});
        cases.push_back({key, Text("")});
        cases.push_back({key, Text(garbage), name == "theme" || name.rfind("Player", 0) == 0});
    }

    // Names and numbers no catalogue holds.
    cases.push_back({"theme", Text("purple"), true});
    cases.push_back({"theme", Text("#12345G"), true});
    cases.push_back({"PlayerColor", Text("NoSuchColour"), true});
    cases.push_back({"PlayerFace", Text("Coral"), true});
    cases.push_back({"language", Text("Klingon")});
    cases.push_back({"language", Text("../../../../etc/passwd")});
    cases.push_back({"LastTimeClicked", Text("-5")});
    cases.push_back({"LastTimeClicked", Text("99999999999999999999999")});
    cases.push_back({"LastTimeClicked", Text("18446744073709551615")});
    cases.push_back({"Map", Int(5)});
    // A calibration that is no attitude: not finite, or past what a component of one can be.
    for (const char* key : {"tiltNeutralX", "tiltNeutralY"}) {
        cases.push_back({key, Float(std::numeric_limits<float>::infinity()), true});
        cases.push_back({key, Float(std::numeric_limits<float>::quiet_NaN()), true});
        cases.push_back({key, Float(-5.0f), true});
    }
    return cases;
}

}  // namespace

TEST(BadStoredData, BothScenesStartAndPlayWhateverOneKeyHolds) {
    for (const Spoiled& c : Cases()) {
        testing_support::GameWorld game;
        c.write(game.Settings(), c.key);
        SCOPED_TRACE(std::string(c.key) + " (" +
                     engine::SettingKindName(*game.Settings().KindOf(c.key)) + ")");
        LogCapture log;
        const auto bot = tiltstreak::MakeBot("hunter");
        const auto play = [&](int scene, float seconds) {
            game.Load(scene);
            for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
                bot->Update(game.World(), game.Input());
                game.Frames(1);
            }
            EXPECT_EQ(game.World().ActiveSceneIndex(), scene);
            EXPECT_TRUE(GameArchitecture::GameManager::Instance);
        };
        play(0, 2.0f);
        play(1, 6.0f);
        // The player is still on the field, wherever the stored numbers pointed it.
        if (const engine::SceneObject* player = game.World().Find("Player")) {
            const engine::Vector3 at = player->transform.Position();
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        }
        size_t aboutKey = 0;
        for (const auto& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error && line.text.find(c.key) != std::string::npos)
                ++aboutKey;
        }
        if (c.reported)
            EXPECT_EQ(aboutKey, 1u);
        else
            EXPECT_LE(aboutKey, 1u);
    }
}

TEST(BadStoredData, BothScenesPlayWithABrokenLanguageFile) {
    namespace fs = std::filesystem;
    std::ifstream in(fs::path(TILTSTREAK_SOURCE_DIR) / "Assets/Resources/Languages/English.txt");
    const std::string english{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(english.empty());
    std::string brokenBytes = english;
    for (size_t i = 0; i < brokenBytes.size(); i += 7) {
        if (brokenBytes[i] != '\n' && brokenBytes[i] != '=')
            brokenBytes[i] = static_cast<char>(0xC3 + i % 60);
    }
    // The tutorial's first sentence, which the typewriter shows in the run, a megabyte long.
    std::string longLine = english;
    const size_t at = longLine.find("tutorial_tilt=");
    ASSERT_NE(at, std::string::npos);
    longLine.insert(at + 14, std::string(1 << 20, 'W') + "<wobbly>");
    const std::pair<const char*, std::string> files[] = {
        {"invalid UTF-8", brokenBytes},
        {"a 1 MB line", longLine},
        {"no keys", "# nothing but a comment\n\nno equals sign here\n"},
    };
    const fs::path previous = fs::current_path();
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        testsupport::TempFolder root;
        fs::create_directories(fs::path(root.String()) / "Assets/Resources/Languages");
        std::ofstream(fs::path(root.String()) / "Assets/Resources/Languages/Broken.txt",
                      std::ios::binary)
            << text;
        // The working directory is the first place text resources are searched.
        fs::current_path(root.String());
        {
            LogCapture log;
            testing_support::GameWorld game;
            game.Settings().SetString("language", "Broken");
            game.Settings().SetInt("playbutton", 1);
            const auto bot = tiltstreak::MakeBot("hunter");
            for (int scene : {0, 1}) {
                game.Load(scene);
                for (int frame = 0; frame < 180; ++frame) {
                    bot->Update(game.World(), game.Input());
                    game.Frames(1);
                }
                EXPECT_EQ(game.World().ActiveSceneIndex(), scene);
            }
            EXPECT_EQ(log.CountContaining("Language file not found"), 0u) << "the file was used";
        }
        fs::current_path(previous);
    }
}
