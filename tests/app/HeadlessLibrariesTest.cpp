// Which shared libraries a headless run loads: SDL brings some fifty with it, which a run that
// draws nothing need not map at its start.
#include <gtest/gtest.h>

#include <string>

#include "support/RunBinary.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

TEST(HeadlessLibraries, SdlIsLoadedOnlyByARunThatDrawsPictures) {
    testsupport::TempFolder data;
    // The dynamic loader names every library it looks for on standard error.
    const testsupport::ScopedEnv trace("LD_DEBUG", "libs");
    const struct {
        const char* args;
        bool loadsSdl;
    } cases[] = {
        {"--headless --frames 2", false},
        {"--headless --scene 1 --frames 2", false},
        {"--headless --frames 2 --software", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto [code, out] = testing_support::RunBinary(
            std::string(c.args) + " --data-dir '" + data.String() + "'", true);
        ASSERT_EQ(code, 0) << out;
        ASSERT_NE(out.find("summary:"), std::string::npos) << out;
        EXPECT_EQ(out.find("libSDL2") != std::string::npos, c.loadsSdl);
    }
}
