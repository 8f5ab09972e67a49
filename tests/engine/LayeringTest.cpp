#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

// What the portable build relies on, checked over the source tree: platform libraries stay in
// the backends, and only the desktop or the portable side uses its own backends. Include paths
// cannot say this, since every library header lies under /usr/include.

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;  // relative to the source tree
    std::string header;
};

// Paths are made relative to the source root because the rules match prefixes such as
// engine/physics/. A folder that does not exist makes the iterator throw, which fails the test.
std::vector<Include> IncludesUnder(const std::vector<std::string>& folders) {
    const fs::path root = TILTSTREAK_SOURCE_DIR;
    // Captures the bare name between quotes or angle brackets, such as SDL2/SDL.h. The anchor at
    // the start leaves out lines commented with two slashes.
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> found;
    for (const std::string& folder : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, include))
                    found.push_back({fs::relative(entry.path(), root).string(), match[1]});
            }
        }
    }
    return found;
}

bool Starts(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Both slashes are part of the match, so only a whole folder name counts, as in app/desktop/, and
// one at the top of the tree does not.
bool IsDesktopSide(const std::string& file) {
    return Has(file, "/desktop/");
}

// The app/wasm/ folder counts as portable although nothing in its path says so.
bool IsPortableSide(const std::string& file) {
    return Has(file, "/portable/") || Starts(file, "app/wasm/");
}

// Includes SDL for the backends, which reach SDL through it.
const std::string sdlLoader = "engine/platform/desktop/SdlLibrary.h";

// The wasm module's calls to its host, which the browser's program makes itself (the wake lock,
// leaving the app).
const std::string hostImports = "engine/platform/portable/HostImports.h";

// The public headers that hold an engine internal by value, where a pointer to it would cost an
// allocation per object or an indirection on the frame's hot path. Anything else a public header
// needs of an internal is declared ahead; a new entry here is a decision, not a shortcut.
bool HoldsInternalByValue(const Include& i) {
    static const std::vector<Include> kept = {
        {"engine/core/World.h", "engine/core/detail/FrameClock.h"},
        {"engine/core/World.h", "engine/core/detail/Scheduler.h"},
        {"engine/physics/Collider2D.h", "engine/physics/detail/BodyLink.h"},
        {"engine/physics/RigidBody2D.h", "engine/physics/detail/BodyLink.h"},
        {"engine/render/Sprite.h", "engine/core/detail/Mutex.h"},
        {"engine/ui/TextGraphic.h", "engine/ui/detail/TextLayout.h"},
    };
    for (const Include& k : kept) {
        if (k.file == i.file && k.header == i.header)
            return true;
    }
    return false;
}

}  // namespace

TEST(Layering, PlatformLibrariesStayInTheirBackendsAndEachBuildUsesOnlyItsOwn) {
    struct Rule {
        const char* says;
        std::function<bool(const Include&)> broken;
    };
    const Rule rules[] = {
        {"SDL, OpenAL and SQLite headers only in desktop backends",
         [](const Include& i) {
             return (Starts(i.header, "SDL") || Starts(i.header, "AL/") ||
                     Starts(i.header, "sqlite3")) &&
                    !(Starts(i.file, "engine/") && IsDesktopSide(i.file));
         }},
        {"Box2D only in the physics module's sources",
         [](const Include& i) {
             return Starts(i.header, "box2d/") &&
                    !(Starts(i.file, "engine/physics/") && i.file.ends_with(".cpp"));
         }},
        {"no header includes a platform library, but for the loader of SDL's functions",
         [](const Include& i) {
             return i.file.ends_with(".h") && i.file != sdlLoader &&
                    (Starts(i.header, "SDL") || Starts(i.header, "AL/") ||
                     Starts(i.header, "sqlite3") || Starts(i.header, "box2d/"));
         }},
        {"the loader of SDL's functions only in desktop backend sources",
         [](const Include& i) {
             return i.header == sdlLoader && !(Starts(i.file, "engine/") && IsDesktopSide(i.file) &&
                                               i.file.ends_with(".cpp"));
         }},
        {"the game, the samples and the shared programs see no engine internals or backends",
         [](const Include& i) {
             const bool shared =
                 Starts(i.file, "game/") || Starts(i.file, "samples/") ||
                 (Starts(i.file, "app/") && !IsDesktopSide(i.file) && !IsPortableSide(i.file));
             return shared && Starts(i.header, "engine/") &&
                    (Has(i.header, "/detail/") || Has(i.header, "/desktop/") ||
                     Has(i.header, "/portable/"));
         }},
        {"public engine headers name no backend",
         [](const Include& i) {
             return Starts(i.file, "engine/") && i.file.ends_with(".h") && !IsDesktopSide(i.file) &&
                    !IsPortableSide(i.file) && !Has(i.file, "/detail/") &&
                    (Has(i.header, "/desktop/") || Has(i.header, "/portable/"));
         }},
        {"public engine headers stand without the engine's internals (detail/)",
         [](const Include& i) {
             return Starts(i.file, "engine/") && i.file.ends_with(".h") && !IsDesktopSide(i.file) &&
                    !IsPortableSide(i.file) && !Has(i.file, "/detail/") &&
                    Has(i.header, "/detail/") && !HoldsInternalByValue(i);
         }},
        {"the programs name no backend: the port's display and input open through Session",
         [](const Include& i) {
             return Starts(i.file, "app/") && Starts(i.header, "engine/") &&
                    (Has(i.header, "/desktop/") || Has(i.header, "/portable/")) &&
                    i.header != hostImports;
         }},
        {"shared code uses neither build's backends",
         [](const Include& i) {
             return !IsDesktopSide(i.file) && !IsPortableSide(i.file) &&
                    (Has(i.header, "/desktop/") || Has(i.header, "/portable/") ||
                     Starts(i.header, "app/wasm/"));
         }},
        {"the desktop side never reaches the portable one, nor the other way",
         [](const Include& i) {
             return (IsDesktopSide(i.file) &&
                     (Has(i.header, "/portable/") || Starts(i.header, "app/wasm/"))) ||
                    (IsPortableSide(i.file) && Has(i.header, "/desktop/"));
         }},
    };
    const std::vector<Include> includes = IncludesUnder({"engine", "game", "app", "samples"});
    ASSERT_GT(includes.size(), 500u) << "the source tree was not found";
    for (const Rule& rule : rules) {
        for (const Include& i : includes)
            EXPECT_FALSE(rule.broken(i)) << rule.says << ": " << i.file << " includes " << i.header;
    }
}
