/*
 * Plays the real game headless in each language found in the Languages folder and checks that the
 * labels on show hold their translated text. The test pairs each language with each visit and
 * gives the pair a new GameWorld, with the language set before a scene loads. The visit drives the
 * game from state to state and calls Check along the way, which walks the world's objects and
 * measures their labels. Misfits are reported without stopping, so one run can list many, while a
 * failed ASSERT ends only the function it stands in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/platform/LocalClock.h"
#include "engine/ui/UI.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Game.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/tables/ShopItems.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using engine::SceneObject;
using engine::TextGraphic;
using testing_support::GameWorld;

namespace {

std::vector<std::string> LanguageFiles() {
    std::vector<std::string> names;
    const std::filesystem::path folder =
        std::filesystem::path(TILTSTREAK_SOURCE_DIR) / "Assets" / "Resources" / "Languages";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().stem().string());
    }
    // The directory iterator promises no order; sorting makes runs and their reports comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    // Ancestors are put in front one by one, so the root comes first: a Label under Panel under
    // Canvas gives "Canvas/Panel/Label".
    for (const SceneObject* up = object.Parent(); up != nullptr; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

bool EndsAWord(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\t';
}

// Chinese and Japanese, written without blanks: kana, ideographs and their punctuation.
bool WrittenWithoutBlanks(char32_t code) {
    // The ranges are inclusive. Hangul lies outside them, so Korean lines are held to breaking at
    // blanks like Latin ones. The ideographic space U+3000 is inside, although EndsAWord does not
    // count it as a blank.
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

// A line may end between two characters when a blank ends it, or next to Chinese or Japanese
// where no closing mark, small kana or long-vowel mark starts the next line and no opening
// bracket ends this one.
bool MayBreakBetween(char32_t before, char32_t after) {
    // Only a blank at the end of the upper line counts; one that starts the lower line after a
    // Latin letter is still reported as a broken word.
    if (EndsAWord(before))
        return true;
    const std::u32string_view neverFirst =
        U"、。，．：；！？）」』ーッャュョァィゥェォっゃゅょぁぃぅぇぉ";
    const std::u32string_view neverLast = U"（「『";
    // One side in the ranges is enough: 'a' then '漢' may break, but 'a' then '。' may not, nor '（'
    // then 'a'.
    return (WrittenWithoutBlanks(before) || WrittenWithoutBlanks(after)) &&
           neverFirst.find(after) == std::u32string_view::npos &&
           neverLast.find(before) == std::u32string_view::npos;
}

// Every label on show must keep its glyphs inside its own rectangle, wrap only between words
// and need no ellipsis. Returns how many labels it looked at.
int ExpectShownLabelsFit(GameWorld& game, const std::string& state) {
    int checked = 0;
    game.World().ForEachObject([&](SceneObject& object) {
        TextGraphic* label = object.Get<TextGraphic>();
        const auto* rectTransform = object.Get<engine::RectTransform>();
        if (label == nullptr || rectTransform == nullptr || !object.ActiveInHierarchy() ||
            object.IsDestroying() || label->GetText().empty())
            return;
        ++checked;
        // Drops what the text effects moved this frame: the layout is what must fit.
        label->ForceMeshUpdate();
        const engine::UiRect rect = rectTransform->Rect();
        const std::string where = state + ": " + PathOf(object) + " \"" + label->GetText() + "\"";
        // A glyph may overhang its advance by a pixel or two.
        constexpr float slack = 2.0f;
        for (const engine::Vector3& v : label->Vertices()) {
            // Vertices are compared with the rectangle directly, so both have to be in the same
            // coordinates. With x -100 and width 200, a vertex passes from -102 to 102.
            if (v.x < rect.x - slack || v.x > rect.x + rect.width + slack ||
                v.y < rect.y - slack || v.y > rect.y + rect.height + slack) {
                ADD_FAILURE() << where << " runs out of its " << rect.width << " x "
                              << rect.height << " box";
                break;
            }
        }
        for (int i = 1; i < label->CharacterCount(); ++i) {
            const engine::TextCharacter before = label->Character(i - 1);
            const engine::TextCharacter after = label->Character(i);
            // Only pairs that straddle a line change matter. "new game" split after the blank
            // passes; split between 'a' and 'm' it fails with the index of 'a', which is 5.
            if (after.line != before.line && !MayBreakBetween(before.code, after.code)) {
                ADD_FAILURE() << where << " breaks a word after character " << i - 1;
                break;
            }
        }
        // Text that has been cut could pass both checks above, so cutting is tested separately.
        EXPECT_FALSE(label->IsCut()) << where << " does not fit even at its smallest size ("
                                     << label->FittedFontSize() << " px, " << label->LineCount()
                                     << " lines in " << rect.width << " x " << rect.height << ")";
    });
    return checked;
}

// One way through the game. `run` receives a world with the language set but no scene loaded, so
// it can write settings first and has to load a scene itself before checking.
struct Visit {
    const char* name;
    std::function<void(GameWorld&, const std::string& language)> run;
};

void InMenu(GameWorld& game) {
    game.Load(0);
    game.RunSeconds(2.0f);
}

void Check(GameWorld& game, const std::string& language, const std::string& state) {
    // A state that shows no label at all fails, since a blank screen would otherwise pass with
    // nothing checked.
    EXPECT_GT(ExpectShownLabelsFit(game, language + ", " + state), 0) << state;
}

void OwnEverything(GameWorld& game) {
    const tiltstreak::ShopCatalogue& shop = tiltstreak::ShopItems();
    for (const auto* group : {&shop.colors, &shop.faces, &shop.stylings}) {
        for (const tiltstreak::ItemRef& item : *group)
            game.Settings().SetInt(item->name, 1);
    }
}

// The tutorial's boxes one after another, each once its sentence is typed out.
void ReadTheTutorial(GameWorld& game, const std::string& language, const std::string& steering) {
    game.Settings().SetInt(tiltstreak::keys::playbutton, 1);
    game.Load(1);
    SceneObject* tutorial = tiltstreak::Game::Instance->tutorial.get();
    ASSERT_NE(tutorial, nullptr);
    for (size_t box = 0; box < tutorial->Children().size(); ++box) {
        const SceneObject& shown = *tutorial->Child(box);
        // Waits for Resume to show, but for at most 600 frames or 10 seconds, so a box that never
        // finishes cannot hang the run. Each box is expected to have a child of that name.
        for (int frame = 0; frame < 600 && !shown.FindChild("Resume")->ActiveSelf(); ++frame)
            game.Frames(1);
        Check(game, language, steering + ", tutorial box " + std::to_string(box));
        game.Input().Tap(engine::Key::Space);
        game.RunSeconds(0.6f);
    }
}

void Die(GameWorld& game, int score) {
    game.Load(1);
    game.RunSeconds(0.5f);
    tiltstreak::Game::Instance->score = score;
    for (int i = 0; i < 3; ++i)
        tiltstreak::Game::Instance->player->DecreaseHealth(1);
    game.RunSeconds(6.0f);
}

// Built on the first call and then shared by all languages. The lambdas capture nothing, so they
// carry no state from one language into the next.
const std::vector<Visit>& Visits() {
    static const std::vector<Visit> visits = {
        {"menu and gift row",
         [](GameWorld& game, const std::string& language) {
             InMenu(game);
             Check(game, language, "menu");
         }},
        {"shop with nothing bought",
         [](GameWorld& game, const std::string& language) {
             InMenu(game);
             menutest::OpenPage(game, "ShopButton");
             Check(game, language, "shop, prices");
         }},
        {"shop with everything bought",
         [](GameWorld& game, const std::string& language) {
             OwnEverything(game);
             InMenu(game);
             menutest::OpenPage(game, "ShopButton");
             Check(game, language, "shop, equip and equipped");
         }},
        {"settings and controls",
         [](GameWorld& game, const std::string& language) {
             InMenu(game);
             menutest::OpenPage(game, "SettingsButton");
             Check(game, language, "settings");
             menutest::OpenPage(game, "ControlsButton");
             Check(game, language, "controls");
         }},
        {"a gift received, then its wait",
         [](GameWorld& game, const std::string& language) {
             InMenu(game);
             game.Engine().Ads().SetAutoMode(engine::AdAutoMode::WatchToEnd);
             ASSERT_TRUE(menutest::Click(game, "WatchAdButton"));
             Check(game, language, "gift ad loading");
             // Waits at most 900 frames or 15 seconds and leaves as soon as gCoin is no longer 0.
             for (int i = 0; i < 900 && game.Settings().GetInt("gCoin", 0) == 0; ++i)
                 game.Frames(1);
             game.RunSeconds(1.0f);
             Check(game, language, "gift received");
             ASSERT_TRUE(menutest::Click(game, "CollectButton"));
             game.RunSeconds(1.0f);
             Check(game, language, "gift wait");
             // Jumps the clock 600 seconds ahead; playing them through would take 36000 frames.
             engine::LocalClock::SetNowForTesting(engine::LocalClock::NowTicks() +
                                                  600 * engine::LocalClock::ticksPerSecond);
             game.RunSeconds(0.5f);
             Check(game, language, "gift ready");
             // The clock is set through static calls, not through this world, so it is cleared
             // here to keep the moved time out of later visits. No early return may come between
             // the two.
             engine::LocalClock::ClearNowForTesting();
         }},
        {"no gift ad to be had",
         [](GameWorld& game, const std::string& language) {
             InMenu(game);
             game.Engine().Ads().SetMode(engine::AdFillMode::FailToLoad);
             ASSERT_TRUE(menutest::Click(game, "WatchAdButton"));
             game.RunSeconds(1.0f);
             Check(game, language, "gift ad unavailable");
         }},
        {"every gift collected",
         [](GameWorld& game, const std::string& language) {
             for (int amount : {20, 35, 50, 75, 100})
                 game.Settings().SetInt("coin" + std::to_string(amount), 1);
             InMenu(game);
             Check(game, language, "gifts finished");
         }},
        {"tutorial, tilting",
         [](GameWorld& game, const std::string& language) {
             ReadTheTutorial(game, language, "tilt");
         }},
        {"tutorial, keys and mouse",
         [](GameWorld& game, const std::string& language) {
             for (const char* key : {"tutorial_tilt_keys", "tutorial_tilt_mouse"}) {
                 game.SetSceneOptions({.steerKey = key});
                 ReadTheTutorial(game, language, key);
             }
         }},
        {"tutorial, dragging",
         [](GameWorld& game, const std::string& language) {
             game.Settings().SetString(tiltstreak::keys::steeringMode,
                                       tiltstreak::keys::steeringDrag);
             ReadTheTutorial(game, language, "drag");
         }},
        {"countdown and pause",
         [](GameWorld& game, const std::string& language) {
             game.Load(1);
             game.RunSeconds(2.0f);
             Check(game, language, "countdown");
             game.Input().Tap(engine::Key::Escape);
             // RunSeconds counts real time, so frames keep running while the game is paused.
             game.RunSeconds(1.0f);
             Check(game, language, "paused");
         }},
        {"death panel with a new high score, coins doubled",
         [](GameWorld& game, const std::string& language) {
             // A new world starts with a fresh settings folder, so 3 points are enough for a high
             // score.
             Die(game, 3);
             Check(game, language, "death, new high score");
             tiltstreak::Game::Instance->DoubleCoin();
             game.RunSeconds(1.0f);
             Check(game, language, "death, coins doubled");
         }},
        {"death panel below the high score, no ads",
         [](GameWorld& game, const std::string& language) {
             game.Settings().SetInt("highScore", 500);
             game.Engine().Ads().SetMode(engine::AdFillMode::FailToLoad);
             Die(game, 3);
             Check(game, language, "death, high score, no ads");
         }},
        {"interstitial awaited",
         [](GameWorld& game, const std::string& language) {
             // Die loads the scene and plays it to the end, so the streak and the ad mode have to
             // be set first.
             game.Settings().SetInt("DieStreak", 4);
             game.Engine().Ads().SetMode(engine::AdFillMode::Delay);
             Die(game, 3);
             Check(game, language, "death, interstitial loading");
         }},
    };
    return visits;
}

}  // namespace

TEST(TranslatedTextFit, EveryLanguagesTextsFitTheLabelsTheyAreShownIn) {
    const std::vector<std::string> languages = LanguageFiles();
    // Without this, a folder with no language files would let the loops below pass without a
    // check.
    ASSERT_GE(languages.size(), 2u);
    for (const std::string& language : languages) {
        for (const Visit& visit : Visits()) {
            // Adds the language and visit to failures raised in helpers, such as a failed Click,
            // whose own message names only the object.
            SCOPED_TRACE(language + ", " + visit.name);
            // A new world per visit keeps bought items, collected gifts and ad modes from reaching
            // the next one.
            GameWorld game;
            game.Settings().SetString(tiltstreak::keys::language, language);
            visit.run(game, language);
        }
    }
}
