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
    explicit ScopedWorkingDirectory(const fs::path& dir) : previous(fs::current_path()) {
        fs::current_path(dir);
    }
    ~ScopedWorkingDirectory() { fs::current_path(previous); }

private:
    fs::path previous;
};

}  // namespace

TEST(Resources, LanguagePathReadsTheTextFileUnderAssets) {
    testsupport::TempFolder dir;
    fs::create_directories(dir.Path() / "Assets/Resources/Languages");
    const std::string text = "title=Tilt\n\xC3\xBC\nlast line without newline";
    std::ofstream(dir.Path() / "Assets/Resources/Languages/Testish.txt", std::ios::binary) << text;
    ScopedWorkingDirectory cwd(dir.Path());

    EXPECT_EQ(Resources::LoadText("Languages/Testish"), text);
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

    for (const char* path : {"../secret", "Languages/../../secret", "..", "/etc/hostname", ""}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(log.ErrorCount(), 1u);
    }
}
