// The command line is typed text; the program must refuse bad words, never misread them.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Words are separated by NUL bytes, as argv hands them over.
    std::vector<std::string> args;
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    if (!word.empty())
        args.push_back(word);
    std::string error;
    const auto options = tiltstreak::ParseOptions(args, error);
    if (!options) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(options->frames >= 0);
    // The frame time is 1 / fps, so both must be real numbers.
    FUZZ_CHECK(options->fps > 0.0f && std::isfinite(options->fps));
    FUZZ_CHECK(std::isfinite(1.0f / options->fps));
    FUZZ_CHECK(std::isfinite(options->quitAfter) && options->quitAfter >= 0.0f);
    FUZZ_CHECK(options->scene == 0 || options->scene == 1);
    FUZZ_CHECK(options->screenshotEvery >= 0);
    // An empty folder name would put the data files in "/" and the working folder.
    FUZZ_CHECK(!options->dataDir || !options->dataDir->empty());
    FUZZ_CHECK(options->tilt.empty() || options->tilt == "mouse");
    return 0;
}
