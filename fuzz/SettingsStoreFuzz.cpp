// The settings store is a file in the data folder: a crash, a full disk or a curious player may
// leave anything there. Whatever the file holds, the game must get a working store.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/platform/Settings.h"

namespace fs = std::filesystem;

namespace {

fs::path Folder() {
    static const fs::path folder = [] {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("tiltstreak-settings-fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    fs::create_directories(Folder());
    std::ofstream(Folder() / "settings.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::Settings store(Folder().string());
        // Reads of every kind on whatever the file held must return something, never fail.
        for (const char* key : {"gCoin", "theme", "LastTimeClicked", "audio", ""}) {
            (void)store.GetInt(key, 7);
            (void)store.GetFloat(key, 0.5f);
            (void)store.GetString(key, "x");
            (void)store.KindOf(key);
        }
        store.SetInt("gCoin", 42);
        store.SetString("theme", "#FC9F5B");
        FUZZ_CHECK(store.GetInt("gCoin") == 42);
        FUZZ_CHECK(store.GetString("theme") == "#FC9F5B");
        FUZZ_CHECK(store.KindOf("gCoin") == engine::SettingKind::Int);
    }
    // What was written survives closing and opening again.
    engine::Settings again(Folder().string());
    if (again.KeepsChanges())
        FUZZ_CHECK(again.GetInt("gCoin") == 42);
    return 0;
}
