#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include "support/StbImage.h"

#include "support/TempFolder.h"
#include "support/XvfbServer.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    float Luma() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
    int DistanceTo(const Rgb& o) const {
        return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
    }
};

// A screenshot of the game area, read back from the PNG the window wrote.
class Shot {
public:
    explicit Shot(const std::string& path) {
        pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    }
    ~Shot() { stbi_image_free(pixels); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool Loaded() const { return pixels != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// The pixel at fractions of the width and height from the top-left.
    Rgb At(float fx, float fy) const {
        const int x = std::clamp(static_cast<int>(fx * width), 0, width - 1);
        const int y = std::clamp(static_cast<int>(fy * height), 0, height - 1);
        const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }

private:
    unsigned char* pixels = nullptr;
    int width = 0, height = 0, channels = 0;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game in its window on a test display, steered by an input script. The script, the shots
// it takes and what the program prints stay in a folder of the run's own.
class WindowRun {
public:
    /// The run's folder, where the script's shots go.
    const std::string& Dir() const { return folder.String(); }
    /// The input script, for the test to write its steps into before it plays them.
    std::ofstream Script() const { return std::ofstream(ScriptPath()); }
    /// Plays the script on `display` for at most `timeoutSeconds`; the program's exit code.
    int Play(const testing_support::XvfbServer& display, double timeoutSeconds) const {
        return display.Run(TILTSTREAK_BINARY,
                           {"--data-dir", Dir() + "/data", "--script", ScriptPath()},
                           timeoutSeconds, Dir() + "/out.txt");
    }
    /// What the program printed.
    std::string Output() const { return ReadFile(Dir() + "/out.txt"); }

private:
    std::string ScriptPath() const { return Dir() + "/steps.txt"; }

    testsupport::TempFolder folder;
};

// Two points of the field outside every label and panel card: the dimmed backdrop shows there.
constexpr float fieldX = 0.05f, fieldY = 0.93f;

TEST(WindowEndToEndTest, PlayFromTheMenuThenPauseWithEscapeAndWhenTheWindowLosesFocus) {
    testing_support::XvfbServer display;
    if (display.Display().empty())
        GTEST_SKIP() << display.Problem();
    const WindowRun game;
    const std::string& dir = game.Dir();
    game.Script() << "wait-for PlayButton 20\n"
                     "wait 1\n"
                     "shot "
                  << dir
                  << "/menu.png\n"
                     "click PlayButton\n"
                     "wait-for Player 20\n"
                     // Still in the countdown: no hazard or hit flash crosses the pixels
                     // the checks below compare between screens.
                     "wait 3\n"
                     "shot "
                  << dir
                  << "/run.png\n"
                     "key Escape\n"
                     "wait 1\n"
                     "shot "
                  << dir
                  << "/paused.png\n"
                     "key Escape\n"
                     "wait 1\n"
                     "shot "
                  << dir
                  << "/resumed.png\n"
                     "focus-lost\n"
                     "wait 1.5\n"
                     "shot "
                  << dir
                  << "/left.png\n"
                     "resize 800 600\n"
                     "wait 0.5\n"
                     "shot "
                  << dir
                  << "/wide.png\n"
                     "wait 0.2\n"
                     "quit\n";
    const int code = game.Play(display, 90.0);
    ASSERT_EQ(code, 0) << game.Output();
    const std::string output = game.Output();
    EXPECT_NE(output.find("first frame after"), std::string::npos) << output;

    const Shot menu(dir + "/menu.png"), run(dir + "/run.png"), paused(dir + "/paused.png"),
        resumed(dir + "/resumed.png"), left(dir + "/left.png"), wide(dir + "/wide.png");
    for (const Shot* shot : {&menu, &run, &paused, &resumed, &left, &wide})
        ASSERT_TRUE(shot->Loaded()) << output;

    // The phone-shaped window, and in a landscape window the same shape between bars.
    EXPECT_EQ(run.Width(), 432);
    EXPECT_EQ(run.Height(), 768);
    EXPECT_EQ(wide.Height(), 600);
    EXPECT_NEAR(wide.Width(), 600 * 9 / 16, 1);

    // The press on the play button left the menu for the run: another screen altogether.
    int changed = 0;
    for (float y = 0.1f; y < 1.0f; y += 0.1f) {
        for (float x = 0.1f; x < 1.0f; x += 0.1f)
            changed += menu.At(x, y).DistanceTo(run.At(x, y)) > 30 ? 1 : 0;
    }
    EXPECT_GT(changed, 20) << "of 81 sample points";

    // Escape opens the pause panel: a card over the middle, the field dimmed around it.
    const Rgb card = paused.At(0.5f, 0.7f);
    EXPECT_LE(card.DistanceTo(paused.At(0.2f, 0.45f)), 6) << "the card is one flat colour";
    EXPECT_GT(card.DistanceTo(run.At(0.5f, 0.7f)), 20);
    EXPECT_LT(paused.At(fieldX, fieldY).Luma(), run.At(fieldX, fieldY).Luma() * 0.8f);

    // Escape again continues: the field is lit as before.
    EXPECT_LE(resumed.At(fieldX, fieldY).DistanceTo(run.At(fieldX, fieldY)), 12);
    EXPECT_GT(resumed.At(0.5f, 0.7f).DistanceTo(card), 20);

    // Losing the focus pauses the run with the same panel, and it stays paused.
    EXPECT_LE(left.At(0.5f, 0.7f).DistanceTo(card), 6);
    EXPECT_LE(left.At(fieldX, fieldY).DistanceTo(paused.At(fieldX, fieldY)), 6);
}

// F11 fills the screen and F11 again brings the window back; each time the picture follows the
// window's new size at once, the same menu scaled, with nothing of the old size left over. The
// test display has no window manager, which is where a full-screen request can go unheard.
TEST(WindowEndToEndTest, FullScreenAndBackRedrawTheSameMenuAtEachSize) {
    testing_support::XvfbServer display(1280, 1024);
    if (display.Display().empty())
        GTEST_SKIP() << display.Problem();
    const WindowRun game;
    const std::string& dir = game.Dir();
    game.Script() << "wait-for PlayButton 20\n"
                     "wait 1\n"
                     "shot "
                  << dir << "/window.png\n"
                  << "key F11\n"
                     "wait 1\n"
                     "shot "
                  << dir << "/full.png\n"
                  << "key F11\n"
                     "wait 1\n"
                     "shot "
                  << dir << "/back.png\n"
                  << "quit\n";
    ASSERT_EQ(game.Play(display, 60.0), 0) << game.Output();
    const Shot window(dir + "/window.png"), full(dir + "/full.png"), back(dir + "/back.png");
    for (const Shot* shot : {&window, &full, &back})
        ASSERT_TRUE(shot->Loaded()) << game.Output();

    EXPECT_EQ(window.Height(), 768);
    // The whole height of the display, in the phone's shape.
    EXPECT_EQ(full.Height(), 1024);
    EXPECT_NEAR(full.Width(), 1024 * 9 / 16, 1);
    EXPECT_EQ(back.Width(), window.Width());
    EXPECT_EQ(back.Height(), window.Height());

    for (const Shot* shot : {&full, &back}) {
        int same = 0;
        for (float y = 0.05f; y < 1.0f; y += 0.1f) {
            for (float x = 0.05f; x < 1.0f; x += 0.1f)
                same += shot->At(x, y).DistanceTo(window.At(x, y)) <= 40 ? 1 : 0;
        }
        EXPECT_GE(same, 95) << (shot == &full ? "full screen" : "back") << ", of 100 points";
    }
}

}  // namespace

TEST(WindowEndToEndTest, AResizeFarPastTheDisplayIsHeldToTheDisplaysSize) {
    testing_support::XvfbServer display(1024, 768);
    if (display.Display().empty())
        GTEST_SKIP() << display.Problem();
    const WindowRun game;
    const std::string& dir = game.Dir();
    game.Script() << "wait-for PlayButton 20\n"
                     "resize 32767 32767\n"
                     "wait 0.5\n"
                     "shot "
                  << dir << "/huge.png\nquit\n";
    const int code = game.Play(display, 90.0);
    ASSERT_EQ(code, 0) << game.Output();
    const Shot huge(dir + "/huge.png");
    ASSERT_TRUE(huge.Loaded()) << game.Output();
    EXPECT_LE(huge.Height(), 768);
    EXPECT_LE(huge.Width(), 1024);
}
