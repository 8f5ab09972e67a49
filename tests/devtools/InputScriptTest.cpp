/*
 * Checks the parser and the loader of input scripts through their two results, an optional script
 * and an error text. Parsing is tried on strings, loading on files of several kinds in a temporary
 * folder, and a failure must say which line or path was at fault and why.
 */
#include "devtools/InputScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace {

using tiltstreak::InputScript;

TEST(InputScriptTest, ReadsEveryStepAndSkipsCommentsAndBlankLines) {
    std::string error;
    const auto script = InputScript::Parse(
        "# the menu\n"
        "wait 0.5\n"
        "\n"
        "wait-for PlayButton 5   # built by the menu\n"
        "click PlayButton\n"
        "tap 0.5 0.25\n"
        "key Escape\n"
        "resize 800 600\n"
        "focus-lost\n"
        "minimise\n"
        "shot /tmp/a.png\n"
        "quit\n",
        error);
    EXPECT_TRUE(script.has_value()) << error;
}

TEST(InputScriptTest, RejectsABadLineWithItsNumber) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"wait", "wait takes seconds"},
        {"wait -1", "wait takes seconds"},
        {"wait soon", "wait takes seconds"},
        // Would never end.
        {"wait nan", "wait takes seconds"},
        {"wait inf", "wait takes seconds"},
        {"wait-for PlayButton nan", "wait-for takes an object name and seconds"},
        {"tap nan 0.5", "tap takes two fractions"},
        {"wait-for PlayButton", "wait-for takes an object name and seconds"},
        {"click", "click takes one word"},
        {"tap 0.5", "tap takes two fractions"},
        {"key Tab", "key takes a key name"},
        {"resize 0 600", "resize takes a width and a height"},
        {"quit now", "quit takes nothing"},
        {"jump", "unknown step jump"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto script = InputScript::Parse(std::string("wait 1\n") + c.line + "\n", error);
        EXPECT_FALSE(script.has_value()) << c.line;
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to begin with the line number.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << c.line << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << ": " << error;
    }
}

TEST(InputScriptTest, OnlyARegularFileOfAFewStepsIsReadAsAScript) {
    testsupport::TempFolder dir;
    const std::filesystem::path fifo = dir.Path() / "fifo";
    // A FIFO without a writer blocks a plain open for reading, so a loader that opened it before
    // checking its kind would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // 2 << 20 is 2,097,152 characters of comment, followed by a valid step, so the size is the
    // only ground for refusing it.
    std::ofstream(dir.Path() / "huge") << std::string(2 << 20, '#') << "\nquit\n";
    std::ofstream(dir.Path() / "steps") << "wait 1\nquit\n";
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.String(), "is not a regular file"},
        {fifo.string(), "is not a regular file"},
        {(dir.Path() / "missing").string(), "does not exist"},
        {(dir.Path() / "huge").string(), "is larger than"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Load(c.path, error).has_value()) << c.path;
        EXPECT_NE(error.find(c.path + " " + c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(InputScript::Load((dir.Path() / "steps").string(), error).has_value()) << error;
}

}  // namespace
