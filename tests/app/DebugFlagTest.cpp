#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunBinary.h"
#include "support/StbImage.h"
#include "support/TempFolder.h"

namespace {

// How bright the run's screen is where the debug label sits (under the health bars at the top
// left), from a screenshot of a headless run with `flags`.
float LabelCornerLuma(const std::string& flags) {
    testsupport::TempFolder dir;
    const std::string shot = dir.String() + "/shot.png";
    const std::string script = dir.String() + "/steps.txt";
    std::ofstream(script) << "wait 1\nshot " << shot << "\nquit\n";
    const auto [code, output] =
        testing_support::RunBinary("--headless --scene 1 --frames 600 --data-dir '" + dir.String() +
                                   "/data' --script '" + script + "' " + flags);
    EXPECT_EQ(code, 0) << output;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    if (pixels == nullptr) {
        ADD_FAILURE() << "no screenshot " << shot;
        return 0.0f;
    }
    float sum = 0.0f;
    int count = 0;
    for (int y = height * 12 / 100; y < height * 15 / 100; ++y) {
        for (int x = width * 6 / 100; x < width * 40 / 100; ++x) {
            const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
            sum += 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
            ++count;
        }
    }
    stbi_image_free(pixels);
    return sum / static_cast<float>(count);
}

}  // namespace

// `--debug` shows the developer's label on the run's screen; without it the corner is the field.
TEST(DebugFlag, TheDebugLabelShowsOnlyWithTheFlag) {
    const float plain = LabelCornerLuma("");
    const float debug = LabelCornerLuma("--debug");
    EXPECT_LT(debug, plain * 0.8f) << "plain " << plain << ", debug " << debug;
}
