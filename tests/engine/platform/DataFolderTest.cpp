/*
 * Checks which folder is chosen for the data, that it is created on demand, and how `--data-dir`
 * is taken out of a command line. The functions under test are static and share one override, so
 * the loops that may set it clear it after each case. Environment variables are set through scoped
 * objects that live no longer than the case or test using them.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

using engine::DataFolder;
using testsupport::ScopedEnv;

TEST(DataFolder, ChoosesTheFirstSourceThatIsSet) {
    using Opt = std::optional<std::string>;
    struct Case {
        const char* name;
        Opt override, envDir, xdg, home;
        std::string expected;
    };
    // Only the XDG and HOME results get `tiltstreak` appended: `/xdg` gives `/xdg/tiltstreak`,
    // while `/env/data` and `/opt/data` are used exactly as given.
    const Case cases[] = {
        {"home only", {}, {}, {}, "/home/p", "/home/p/.local/share/tiltstreak"},
        {"xdg", {}, {}, "/xdg", "/home/p", "/xdg/tiltstreak"},
        {"relative xdg is ignored",
         {},
         {},
         "rel/xdg",
         "/home/p",
         "/home/p/.local/share/tiltstreak"},
        {"empty xdg is ignored", {}, {}, "", "/home/p", "/home/p/.local/share/tiltstreak"},
        {"variable beats xdg", {}, "/env/data", "/xdg", "/home/p", "/env/data"},
        {"option beats variable", "/opt/data", "/env/data", "/xdg", "/home/p", "/opt/data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv envDir("TILTSTREAK_DATA_DIR", c.envDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        if (c.override)
            DataFolder::SetOverride(*c.override);
        EXPECT_EQ(DataFolder::Resolve(), c.expected);
        // The override outlives this loop, so without this it would decide the results of later
        // tests in the same process.
        DataFolder::ClearOverride();
    }
}

TEST(DataFolder, PathCreatesTheFolder) {
    testsupport::TempFolder dir;
    // Two missing levels, so the parent `a` has to be created as well.
    const std::filesystem::path target = dir.Path() / "a" / "b";
    ScopedEnv envDir("TILTSTREAK_DATA_DIR", target.string());
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(DataFolder::Path(), target.string());
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

TEST(DataFolder, TakeArgumentFindsTheOptionAnywhere) {
    using Args = std::vector<std::string>;
    struct Case {
        Args args;
        bool ok;
        Args rest;
        std::optional<std::string> dir;
    };
    // A missing or empty value fails, and then the arguments keep their full length and no
    // override is set.
    const Case cases[] = {
        {{"--data-dir", "/d", "settings", "get", "k"}, true, {"settings", "get", "k"}, "/d"},
        {{"get", "k", "--data-dir", "/d"}, true, {"get", "k"}, "/d"},
        {{"get", "--data-dir=/d", "k"}, true, {"get", "k"}, "/d"},
        {{"get", "k"}, true, {"get", "k"}, std::nullopt},
        {{"get", "k", "--data-dir"}, false, {"get", "k", "--data-dir"}, std::nullopt},
        {{"--data-dir=", "get"}, false, {"--data-dir=", "get"}, std::nullopt},
    };
    // A known fallback makes "no override was set" visible: Resolve() then gives `/from-env`.
    ScopedEnv envDir("TILTSTREAK_DATA_DIR", "/from-env");
    for (const Case& c : cases) {
        // TakeArgument() edits the vector in place, and the case itself is const.
        Args args = c.args;
        EXPECT_EQ(DataFolder::TakeArgument(args), c.ok);
        EXPECT_EQ(args, c.rest);
        EXPECT_EQ(DataFolder::Resolve(), c.dir.value_or("/from-env"));
        DataFolder::ClearOverride();
    }
}
