#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/text/MultiLang.h"
#include "support/TempFolder.h"

namespace {

constexpr int lineCount = 10000;

// A language file of lineCount lines: comments, blank lines and entries with line breaks, as the
// shipped files have them.
void WriteLanguageFile(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "# Bench language\n";
    for (int i = 1; i < lineCount; ++i) {
        if (i % 50 == 0)
            out << "\n";
        else if (i % 7 == 0)
            out << "tutorial_line_" << i
                << "=Tilt the phone to steer.\\nTake enemies, dodge bait\n";
        else
            out << "menu_entry_" << i << "=Item number " << i << " of the shop\n";
    }
}

// Loading a 10,000-line language file the way a scene load does: the stored language's file is
// found through the resource roots, read and parsed into the shared table.
void LoadTenThousandLineLanguage(benchmark::State& state) {
    testsupport::TempFolder folder;
    WriteLanguageFile(folder.Path() / "Assets/Resources/Languages/Bench.txt");
    const std::filesystem::path saved = std::filesystem::current_path();
    // The working directory is the first resource root.
    std::filesystem::current_path(folder.Path());
    engine::Settings::Open(folder.String());
    engine::Settings::Current().SetString(tiltstreak::keys::language, "Bench");
    {
        engine::World world;
        tiltstreak::MultiLang& table = world.CreateObject("Lang").Add<tiltstreak::MultiLang>();
        for (auto _ : state) {
            table.LoadLanguage();
            benchmark::DoNotOptimize(tiltstreak::MultiLang::Fields->size());
        }
        state.counters["entries"] = static_cast<double>(tiltstreak::MultiLang::Fields->size());
    }
    engine::Settings::Close();
    std::filesystem::current_path(saved);
}
BENCHMARK(LoadTenThousandLineLanguage)->Unit(benchmark::kMillisecond);

}  // namespace
