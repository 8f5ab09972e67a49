/*
 * Turns the command line into an Options value and holds the help and version output. ParseOptions
 * walks the arguments once from left to right over the defaults, so an option given twice keeps
 * its later value. The first bad argument ends the walk with no options and a message in `error`.
 * Words that match no option and do not start with two dashes are gathered in order in `rest`, for
 * the tool verbs.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "engine/core/NumberText.h"
#include "engine/platform/AppInfo.h"

namespace tiltstreak {

namespace {
// Succeeds only when the whole text is a number that fits T: "", "12x" and a value too large for
// an int all fail, and so does a minus sign for an unsigned T. `out` may have changed on failure,
// as "12x" stores 12 before the end check fails, so callers must drop it then.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // "inf" and "nan" parse as numbers, but no frame rate or duration can be one.
        return engine::NumberText::ParseFloat(text, out) && std::isfinite(out);
    } else {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}
}  // namespace

// Written by hand and not derived from the parser: an option added to ParseOptions has to be added
// here too.
const char* UsageText() {
    return "usage:\n"
           "  tiltstreak [--tilt mouse] [--bot NAME] [--sample NAME] [--quit-after SECONDS]\n"
           "             [--stats] [--debug] [--scene 0|1] [--script FILE] [--data-dir DIR]\n"
           "             [--debug-log] [--watch FILE|LINK] [--device-language TAGS]\n"
           "  tiltstreak --headless [--frames N] [--fps F] [--seed S] [--scene 0|1] [--bot NAME]\n"
           "             [--sample NAME] [--screenshot-every K DIR] [--audio-wav FILE]\n"
           "             [--record FILE]\n"
           "             [--software] [--stats] [--debug] [--data-dir DIR] [--debug-log]\n"
           "             [--device-language TAGS]\n"
           "  tiltstreak replay FILE|LINK\n"
           "  tiltstreak settings get|set|delete KEY [int|float|string VALUE] [--data-dir DIR]\n"
           "  tiltstreak lang list|add|delete|use NAME\n"
           "  tiltstreak --bench stress [--n N] [--frames F] [--seed S]\n"
           "  tiltstreak --bench soak [--n RUNS] [--frames MAX_PER_RUN] [--bot NAME] [--seed S]\n"
           "  tiltstreak --help | -h | --version\n";
}

// Help wins when both were asked for. An empty result tells the caller to carry on with the
// program.
std::optional<int> PrintHelpOrVersion(const Options& options) {
    if (options.help) {
        std::fputs(UsageText(), stdout);
    } else if (options.version) {
        const std::string_view version = engine::AppInfo::Version();
        // A string_view need not end in a zero byte, so its length is passed along.
        std::printf("tiltstreak %.*s\n", static_cast<int>(version.size()), version.data());
    } else {
        return std::nullopt;
    }
    std::fflush(stdout);
    return 0;
}

// `error` must come in empty: many branches add their own message only when need() has left none,
// so old text would hide the real reason.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    // Steps `i` onto the value, so the loop's own increment then moves on to the next option. The
    // value is taken as it stands, even with leading dashes: "--bot --stats" asks for a bot called
    // "--stats".
    auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const std::string* v = nullptr;
        if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--version") {
            options.version = true;
        } else if (a == "--headless") {
            options.headless = true;
        } else if (a == "--stats") {
            options.stats = true;
        } else if (a == "--software") {
            options.software = true;
        } else if (a == "--debug-log") {
            options.debugLog = true;
        } else if (a == "--debug") {
            options.debug = true;
        } else if (a == "--frames") {
            // The order matters: a missing value stops the chain before `v` is dereferenced.
            // "--frames" as the last word reports that it needs a value, while "--frames -1"
            // reports the range.
            if (!(v = need(i, a)) || !ParseNumber(*v, options.frames) || options.frames < 0) {
                if (error.empty())
                    error = "--frames takes a whole number >= 0";
                return std::nullopt;
            }
        } else if (a == "--fps") {
            // The frame time is 1 / fps, so that must be finite too: 1e-40 is above 0, but 1 /
            // 1e-40 = 1e40 is more than a float can hold.
            if (!(v = need(i, a)) || !ParseNumber(*v, options.fps) || !(options.fps > 0.0f) ||
                !std::isfinite(1.0f / options.fps)) {
                if (error.empty())
                    error = "--fps takes a number > 0";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!(v = need(i, a)) || !ParseNumber(*v, options.seed)) {
                if (error.empty())
                    error = "--seed takes a whole number";
                return std::nullopt;
            }
            // Lets Session tell an explicit "--seed 12345" from the default of the same value.
            options.seedGiven = true;
        } else if (a == "--scene") {
            if (!(v = need(i, a)) || !ParseNumber(*v, options.scene) ||
                (options.scene != 0 && options.scene != 1)) {
                if (error.empty())
                    error = "--scene takes 0 or 1";
                return std::nullopt;
            }
        } else if (a == "--n") {
            if (!(v = need(i, a)) || !ParseNumber(*v, options.n) || options.n < 0) {
                if (error.empty())
                    error = "--n takes a whole number >= 0";
                return std::nullopt;
            }
        } else if (a == "--bench") {
            if (!(v = need(i, a)))
                return std::nullopt;
            // An empty name would run the game in a window instead.
            if (v->empty()) {
                error = "--bench needs a name (stress or soak)";
                return std::nullopt;
            }
            options.bench = *v;
        } else if (a == "--data-dir" || a.starts_with("--data-dir=")) {
            if (a == "--data-dir" && !(v = need(i, a)))
                return std::nullopt;
            // In the form with "=", `v` is still null and the folder is all that follows the first
            // "=", so "--data-dir=a=b" means "a=b".
            options.dataDir = v != nullptr ? *v : a.substr(a.find('=') + 1);
            // An empty folder name would put the files in "/" and the working directory.
            if (options.dataDir->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (a == "--device-language") {
            if (!(v = need(i, a)))
                return std::nullopt;
            // A second --device-language replaces the earlier list; it does not add to it.
            options.deviceLanguages.clear();
            // With "pt-BR,en" (8 characters) the comma at 5 gives "pt-BR" and start 6; then no
            // comma is found, end is capped at 8, "en" is added and start 9 ends the loop. Empty
            // pieces are kept, so an empty value gives a list of one empty tag.
            for (size_t start = 0; start <= v->size();) {
                const size_t end = std::min(v->find(',', start), v->size());
                options.deviceLanguages.push_back(v->substr(start, end - start));
                start = end + 1;
            }
        } else if (a == "--bot") {
            if (!(v = need(i, a)))
                return std::nullopt;
            // Any text passes here; whether such a bot exists shows only when MakeBot is called.
            options.bot = *v;
        } else if (a == "--tilt") {
            if (!(v = need(i, a)) || *v != "mouse") {
                if (error.empty())
                    error = "--tilt takes mouse";
                return std::nullopt;
            }
            options.tilt = *v;
        } else if (a == "--sample") {
            if (!(v = need(i, a)))
                return std::nullopt;
            options.sample = *v;
        } else if (a == "--script") {
            if (!(v = need(i, a)))
                return std::nullopt;
            options.script = *v;
        } else if (a == "--watch") {
            if (!(v = need(i, a)))
                return std::nullopt;
            options.watch = *v;
        } else if (a == "--record") {
            if (!(v = need(i, a)))
                return std::nullopt;
            options.record = *v;
        } else if (a == "--audio-wav") {
            if (!(v = need(i, a)))
                return std::nullopt;
            options.audioWav = *v;
        } else if (a == "--quit-after") {
            // Testing for < 0 is enough, as ParseNumber has already refused "nan".
            if (!(v = need(i, a)) || !ParseNumber(*v, options.quitAfter) || options.quitAfter < 0) {
                if (error.empty())
                    error = "--quit-after takes seconds >= 0";
                return std::nullopt;
            }
        } else if (a == "--screenshot-every") {
            // Takes two values, so it looks ahead without need() and moves `i` only once both are
            // there.
            if (i + 2 >= args.size() || !ParseNumber(args[i + 1], options.screenshotEvery) ||
                options.screenshotEvery <= 0) {
                error = "--screenshot-every takes a frame count > 0 and a folder";
                return std::nullopt;
            }
            options.screenshotDir = args[i + 2];
            i += 2;
        } else if (a.rfind("--", 0) == 0) {
            // A lone "--" ends up here as well, and so does "--frames=5", because --data-dir alone
            // has a form with "=".
            error = "unknown option " + a;
            return std::nullopt;
        } else {
            // Words with a single dash other than -h arrive here too, so a verb can take a
            // negative number: settings set KEY int -5.
            options.rest.push_back(a);
        }
    }
    return options;
}

}  // namespace tiltstreak
