/*
 * Checks that text resources are found by a path relative to `Assets/Resources`, and that
 * unsuitable paths and files are refused. Each test builds its own tree in a temporary folder and
 * makes that the working directory, so lookups meet it before other search roots. A plain miss, a
 * refused path and an oversized file all return no text; they differ in what is logged or put in
 * the problem string.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

// Runs the test from inside `dir`, so the working directory is the first search root.
class ScopedWorkingDirectory {
public:
    // The old directory is saved in the initializer, before the body changes it.
    explicit ScopedWorkingDirectory(const fs::path& dir) : previous(fs::current_path()) {
        fs::current_path(dir);
    }
    // Tests declare this object after their temporary folder, so the process leaves that folder
    // before it is destroyed.
    ~ScopedWorkingDirectory() { fs::current_path(previous); }

private:
    fs::path previous;
};

}  // namespace

TEST(Resources, LanguagePathReadsTheTextFileUnderAssets) {
    testsupport::TempFolder dir;
    fs::create_directories(dir.Path() / "Assets/Resources/Languages");
    // Two-byte UTF-8 and a missing final newline show that the text comes back byte for byte.
    const std::string text = "title=Tilt\n\xC3\xBC\nlast line without newline";
    std::ofstream(dir.Path() / "Assets/Resources/Languages/Testish.txt", std::ios::binary) << text;
    ScopedWorkingDirectory cwd(dir.Path());

    EXPECT_EQ(Resources::LoadText("Languages/Testish"), text);
    // The extension is added by the lookup, so a name that already carries it finds nothing.
    EXPECT_EQ(Resources::LoadText("Languages/Testish.txt"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Languages/Missing"), std::nullopt);
    EXPECT_EQ(Resources::SearchRoots().front(), dir.Path());
}

TEST(Resources, PathsLeavingTheResourceFolderAreRefused) {
    testsupport::TempFolder dir;
    // A file that "../" would reach from the resource folder, so only the refusal keeps it out.
    fs::create_directories(dir.Path() / "Assets/Resources");
    std::ofstream(dir.Path() / "Assets/secret.txt") << "secret";
    ScopedWorkingDirectory cwd(dir.Path());

    // The second path climbs out only after entering a subfolder: from `Assets/Resources` it ends
    // at `Assets/secret`, just like the first.
    for (const char* path : {"../secret", "Languages/../../secret", "..", "/etc/hostname", ""}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(log.ErrorCount(), 1u);
    }
}

TEST(Resources, AFileTooLargeForAResourceIsRefusedWithItsReason) {
    testsupport::TempFolder dir;
    fs::create_directories(dir.Path() / "Assets/Resources/Languages");
    // 3 << 20 is 3 MiB, well over the 1 MiB limit.
    std::ofstream(dir.Path() / "Assets/Resources/Languages/Huge.txt") << std::string(3 << 20, 'x');
    // A folder of the file's name in an earlier root hides nothing.
    fs::create_directories(dir.Path() / "Assets/Resources/Languages/Folder.txt");
    ScopedWorkingDirectory cwd(dir.Path());

    std::string problem;
    EXPECT_EQ(Resources::LoadText("Languages/Huge", &problem), std::nullopt);
    EXPECT_NE(problem.find("Huge.txt is larger than 1 MiB"), std::string::npos) << problem;
    // Emptied so that the check below proves the folder lookup reported nothing, rather than
    // finding the text of the previous call.
    problem.clear();
    EXPECT_EQ(Resources::LoadText("Languages/Folder", &problem), std::nullopt);
    EXPECT_EQ(problem, "");
}
